#include "SettingsFileIO.h"

#include "DurableSave.h"
#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr qint64 kLargestFile = 1 << 20; // far more than 17 numbers need

bool fail(std::string *problem, const QString &why)
{
    if (problem)
        *problem = why.toStdString();
    return false;
}

// Opens `path` for reading only when it is a plain file.  A named pipe, a
// terminal or a device could block the open or the read for ever, so the
// open never waits and the kind is checked on what was opened.  -1 (and
// why) otherwise.
int openPlainFile(const std::string &path, QString *why)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = "not a plain file";
        return -1;
    }
    return fd;
}

} // namespace

bool ReadSettingsFile(const std::string &path, editor::SettingsArray *values, std::string *problem)
{
    QString why;
    const int fd = openPlainFile(path, &why);
    if (fd < 0)
        return fail(problem, "cannot be read: " + why);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(problem, "cannot be read: " + file.errorString());
    }
    const QByteArray text = file.read(kLargestFile);
    const auto decoded = DecodeSettingsFile(std::string_view(text.constData(), text.size()), problem);
    if (!decoded)
        return false;
    *values = *decoded;
    return true;
}

// Written beside the old file and renamed over it: a failed save leaves the
// old file as it was.
bool WriteSettingsFile(const std::string &path, const editor::SettingsArray &values, std::string *problem)
{
    // Only ever replace a plain file: the rename would put a file in place of
    // a device or a folder of that name.
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && !target.isFile())
        return fail(problem, QStringLiteral("it is not a plain file"));
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(problem, file.errorString());
    const std::string text = EncodeSettingsFile(values);
    // QSaveFile (Qt 6.4) commits even after a write cut short by a full disk
    // or a size limit: every byte must be known written before the rename.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(problem, why);
    }
    // Reported saved only once the rename is synced with its folder.
    if (!CommitDurably(file))
        return fail(problem, file.errorString());
    return true;
}

} // namespace files
