#include "SettingsFileIO.h"

#include "DurableSave.h"
#include "SettingsFile.h"

#include "texts/CoreReasonTexts.h"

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

// Why, in the user's language and, when asked, in English.
struct Problem {
    std::string *said;
    std::string *english;
};

bool fail(Problem problem, texts::UserText why, const QString &detail = {})
{
    if (problem.said)
        *problem.said = texts::Tr(why, {detail.toStdString()});
    if (problem.english)
        *problem.english = texts::English(why, {detail.toStdString()});
    return false;
}

// Words from elsewhere (Qt's, the system's): the same on both sides.
bool fail(Problem problem, const QString &why)
{
    if (problem.said)
        *problem.said = why.toStdString();
    if (problem.english)
        *problem.english = why.toStdString();
    return false;
}

// Opens `path` for reading only when it is a plain file.  A named pipe, a
// terminal or a device could block the open or the read for ever, so the
// open never waits and the kind is checked on what was opened.  -1 (and
// the system's why, or nothing for a file that is not plain) otherwise.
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
        why->clear();
        return -1;
    }
    return fd;
}

} // namespace

bool ReadSettingsFile(const std::string &path, editor::SettingsArray *values, std::string *problem,
                      std::string *problemEnglish)
{
    const Problem p{problem, problemEnglish};
    QString why;
    const int fd = openPlainFile(path, &why);
    if (fd < 0 && why.isEmpty()) {
        if (problem)
            *problem = texts::Tr(texts::kCannotBeRead, {texts::Tr(texts::kQsfNotPlainFile)});
        if (problemEnglish)
            *problemEnglish = texts::English(texts::kCannotBeRead, {texts::English(texts::kQsfNotPlainFile)});
        return false;
    }
    if (fd < 0)
        return fail(p, texts::kCannotBeRead, why);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(p, texts::kCannotBeRead, file.errorString());
    }
    const QByteArray text = file.read(kLargestFile);
    const std::string_view read(text.constData(), text.size());
    const auto decoded = DecodeSettingsFile(read, problem);
    if (!decoded) {
        if (problemEnglish)
            DecodeSettingsFile(read, problemEnglish, texts::English);
        return false;
    }
    *values = *decoded;
    return true;
}

// Written beside the old file and renamed over it: a failed save leaves the
// old file as it was.
bool WriteSettingsFile(const std::string &path, const editor::SettingsArray &values, std::string *problem,
                       std::string *problemEnglish)
{
    const Problem p{problem, problemEnglish};
    // Only ever replace a plain file: the rename would put a file in place of
    // a device or a folder of that name.
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && !target.isFile())
        return fail(p, texts::kQsfItIsNotPlainFile);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(p, file.errorString());
    const std::string text = EncodeSettingsFile(values);
    // QSaveFile (Qt 6.4) commits even after a write cut short by a full disk
    // or a size limit: every byte must be known written before the rename.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(p, why);
    }
    // Reported saved only once the rename is synced with its folder.
    if (!CommitDurably(file))
        return fail(p, file.errorString());
    return true;
}

} // namespace files
