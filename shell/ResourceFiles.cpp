// SPDX-License-Identifier: MIT
#include "ResourceFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifndef QUILLSPAN_INSTALL_DATADIR
#define QUILLSPAN_INSTALL_DATADIR ""
#endif

namespace shell {

QStringList ResourceFolders()
{
    const QByteArray override = qgetenv("QUILLSPAN_DATA_DIR");
    if (!override.isEmpty())
        return {QString::fromLocal8Bit(override)}; // the only place looked at
    // Qt knows this path only once the application object exists, so the folders must not be asked
    // for earlier.
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir, appDir + "/ui", appDir + "/../share/quillspan"};
    if (const QString installed = QString::fromUtf8(QUILLSPAN_INSTALL_DATADIR); !installed.isEmpty())
        folders << installed;
    return folders;
}

std::string FindResourceFile(const char *fileName)
{
    const QString name = QString::fromUtf8(fileName);
    // The first folder that has the file wins, so a copy beside the executable hides an installed
    // one.
    for (const QString &folder : ResourceFolders()) {
        const QString path = QDir(folder).filePath(name);
        // Cleaning works on the text alone: "/opt/bin/../share/quillspan/a.wav" becomes
        // "/opt/share/quillspan/a.wav".
        if (QFile::exists(path))
            return QDir::cleanPath(path).toStdString();
    }
    return {};
}

} // namespace shell
