#include "ResourceFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifndef QUILLSPAN_INSTALL_DATADIR
#define QUILLSPAN_INSTALL_DATADIR ""
#endif

namespace shell {

std::string FindResourceFile(const char *fileName)
{
    const QString name = QString::fromUtf8(fileName);
    QStringList folders;
    const QByteArray override = qgetenv("QUILLSPAN_DATA_DIR");
    if (!override.isEmpty())
        folders << QString::fromLocal8Bit(override); // the only place looked at
    const QString appDir = QCoreApplication::applicationDirPath();
    folders << appDir << appDir + "/ui" << appDir + "/../share/quillspan"
            << QString::fromUtf8(QUILLSPAN_INSTALL_DATADIR);
    if (!override.isEmpty())
        folders.resize(1);
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (QFile::exists(path))
            return QDir::cleanPath(path).toStdString();
    }
    return {};
}

} // namespace shell
