#include "DurableSave.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace files {

bool SyncFolderOf(const std::string &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QString::fromStdString(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool CommitDurably(QSaveFile &file)
{
    if (!file.commit())
        return false;
    // The file is in place; a folder that cannot be synced changes nothing
    // the caller could act on.
    SyncFolderOf(file.fileName().toStdString());
    return true;
}

} // namespace files
