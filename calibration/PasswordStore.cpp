#include "PasswordStore.h"

#include "PasswordHash.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calibration {

namespace {
// The hash of the meter maker's factory password, with its salt.
const char *const kFactoryRecord = "pbkdf2-sha256$60000$be4d3c83211f6ea87a904a4d3bb83199$"
                                   "d6b594096b32452e3b0a17fe6212ca2ba41eb607fc9697b2d959bc18b5e9ed7e";
const char *const kSection = "Calibration";
const char *const kKey = "Password";
// A record is about 130 bytes; anything far larger is not ours.
constexpr off_t kLargestFile = 64 * 1024;

PasswordFile locked(std::string why)
{
    return {std::string(), std::move(why)};
}

std::string systemError(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

std::string_view trimmed(std::string_view s)
{
    const size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// Closes the descriptor on every path.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

std::string PasswordFilePath()
{
    const QByteArray named = qgetenv("QUILLSPAN_CALIBRATION_FILE");
    if (!named.isEmpty())
        return named.toStdString();
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, "Velmar", "QuillspanCalibration")
        .fileName()
        .toStdString();
}

std::optional<std::string> PasswordRecordFromText(std::string_view text, std::string *problem)
{
    const auto fail = [problem](const char *why) -> std::optional<std::string> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return fail("is empty");
    std::string_view section;
    std::optional<std::string_view> value;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || section != kSection || trimmed(line.substr(0, equals)) != kKey)
            continue;
        if (value)
            return fail("holds more than one calibration password");
        value = trimmed(line.substr(equals + 1));
    }
    if (!value)
        return fail("holds no calibration password");
    if (!IsPasswordRecord(std::string(*value)))
        return fail("holds a damaged calibration password");
    return std::string(*value);
}

PasswordFile ReadPasswordFile(const std::string &path)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT)
            return {kFactoryRecord, {}};
        return locked(systemError("cannot be examined"));
    }
    // Opened without waiting: a FIFO would otherwise block until a writer came.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return locked(systemError("cannot be read"));
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0)
        return locked(systemError("cannot be examined"));
    if (!S_ISREG(opened.st_mode))
        return locked("is not a regular file");
    if (opened.st_uid != 0 && opened.st_uid != ::geteuid())
        return locked("belongs to another user (uid " + std::to_string(opened.st_uid) + ")");
    if ((opened.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return locked("may be written by others than its owner");
    if (opened.st_size > kLargestFile)
        return locked("is too large to be a password file");

    std::string text(static_cast<size_t>(kLargestFile) + 1, '\0');
    size_t length = 0;
    while (length < text.size()) {
        const ssize_t n = ::read(file.fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return locked(systemError("cannot be read"));
        if (n == 0)
            break;
        length += static_cast<size_t>(n);
    }
    if (length > static_cast<size_t>(kLargestFile))
        return locked("is too large to be a password file");
    text.resize(length);
    std::string problem;
    const auto record = PasswordRecordFromText(text, &problem);
    if (!record)
        return locked(problem);
    return {*record, {}};
}

std::string CalibrationPasswordRecord()
{
    const std::string path = PasswordFilePath();
    const PasswordFile file = ReadPasswordFile(path);
    if (!file.problem.empty())
        std::fprintf(stderr, "quillspan: the calibration password file %s %s; no password is accepted\n", path.c_str(),
                     file.problem.c_str());
    return file.record;
}

std::string PasswordFileText(const std::string &record)
{
    return "[" + std::string(kSection) + "]\n" + kKey + "=" + record + "\n";
}

bool StorePasswordRecord(const std::string &path, const std::string &record, std::string *error)
{
    const auto fail = [&](const std::string &why) {
        if (error)
            *error = path + " " + why + "; nothing was changed";
        return false;
    };
    const QString name = QString::fromStdString(path);
    // Only ever replace a plain file: a FIFO would block, and the rename
    // would put a file in place of a device.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return fail("is not a regular file");
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return fail("cannot be written: its folder cannot be made");
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return fail("cannot be written: " + file.errorString().toStdString());
    const std::string text = PasswordFileText(record);
    // QSaveFile commits even after a write cut short by a full disk: every
    // byte must be known written before the rename.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return fail("cannot be written: " + why);
    }
    if (::fchmod(file.handle(), 0644) != 0) {
        const std::string why = std::strerror(errno);
        file.cancelWriting();
        return fail("cannot be written: " + why);
    }
    if (!file.commit())
        return fail("cannot be written: " + file.errorString().toStdString());
    return true;
}

} // namespace calibration
