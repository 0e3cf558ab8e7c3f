// SPDX-License-Identifier: MIT
#include "PasswordStore.h"

#include "PasswordHash.h"

#include "files/PlainFile.h"
#include "texts/CoreReasonTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace calibration {

namespace {
// The hash of the meter maker's factory password, with its salt.
const char *const kFactoryRecord = "pbkdf2-sha256$60000$be4d3c83211f6ea87a904a4d3bb83199$"
                                   "d6b594096b32452e3b0a17fe6212ca2ba41eb607fc9697b2d959bc18b5e9ed7e";
// The parser compares both names exactly, case included, and PasswordFileText writes the same two.
// Changing either makes files already stored read as holding no password.
const char *const kSection = "Calibration";
const char *const kKey = "Password";
// A record is about 130 bytes; anything far larger is not ours.
constexpr std::int64_t kLargestFile = 64 * 1024;

// Builds the locked result: no record, and the reason. The reason must not be empty, because
// CalibrationPasswordRecord recognises a lock by its text.
PasswordFile locked(std::string why)
{
    return {std::string(), std::move(why)};
}

// Reads errno, so it has to be called straight after the call that failed, before anything else
// can change it.
std::string systemError(texts::UserText what)
{
    return texts::Tr(what, {std::strerror(errno)});
}

// Strips blanks and tabs only, and returns a view into s, not a copy. For " x " begin and the last
// position are both 1, so the length is 1 - 1 + 1 = 1.
std::string_view trimmed(std::string_view s)
{
    const size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// Closes the descriptor on every path.
struct Descriptor {
    // Negative when the open failed; there is then nothing to close.
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            files::CloseFile(fd);
    }
};
} // namespace

std::string PasswordFilePath()
{
    // A variable that is set but empty counts as not set.
    const QByteArray named = qgetenv("QUILLSPAN_CALIBRATION_FILE");
    if (!named.isEmpty())
        return named.toStdString();
    // The QSettings object serves only to work out the platform's path; no setting is read through
    // it.
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, "Velmar", "QuillspanCalibration")
        .fileName()
        .toStdString();
}

// Walks the text line by line, remembering the current section, and keeps the value of the
// Password key under [Calibration]. Other sections, other keys and comment lines are passed over.
// A second matching key is refused, so the order of lines cannot decide which password holds. The
// value is a view into the text and is copied to a string only on return.
std::optional<std::string> PasswordRecordFromText(std::string_view text, std::string *problem)
{
    const auto fail = [problem](texts::UserText why) -> std::optional<std::string> {
        if (problem)
            *problem = texts::Tr(why);
        return std::nullopt;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return fail(texts::kPwEmpty);
    std::string_view section;
    std::optional<std::string_view> value;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left; the
        // next statement then empties text and ends the loop.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // trimmed does not strip a carriage return, so in a file with CRLF line ends it would stay
        // at the end of the value and spoil the record.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        // A single character cannot be both brackets, so the line has at least two characters here
        // and size() - 2 cannot wrap around.
        if (line.front() == '[' && line.back() == ']') {
            section = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        // The line is split at its first '='. A key above any section header is passed over too,
        // since section is still empty there.
        if (equals == std::string_view::npos || section != kSection || trimmed(line.substr(0, equals)) != kKey)
            continue;
        if (value)
            return fail(texts::kPwMoreThanOne);
        // For "Password=" the start equals the line's length, which substr allows. The value is
        // then present but empty, so it counts as found and is refused below as damaged.
        value = trimmed(line.substr(equals + 1));
    }
    if (!value)
        return fail(texts::kPwNone);
    if (!IsPasswordRecord(std::string(*value)))
        return fail(texts::kPwDamaged);
    return std::string(*value);
}

// The path is examined first only to tell a missing file from one that is there. Type, owner,
// permissions and size are then taken from the open descriptor, so these checks and the read
// concern the same file even if the path is replaced in between. Keep that order: facts taken from
// the path could describe another file.
PasswordFile ReadPasswordFile(const std::string &path)
{
    files::FileFacts entry;
    if (!files::FactsOfPath(path, false, &entry)) {
        // Only ENOENT means that there is no file. Any other error, such as a folder that may not
        // be searched, locks, because a password could be set there that this user cannot see.
        if (errno == ENOENT)
            return {kFactoryRecord, {}};
        return locked(systemError(texts::kPwCannotExamine));
    }
    // Opened without waiting: a FIFO would otherwise block until a writer came.
    const Descriptor file{files::OpenWithoutWaiting(path, files::FileUse::Read)};
    if (file.fd < 0)
        return locked(systemError(texts::kCannotBeRead));
    files::FileFacts opened;
    if (!files::FactsOf(file.fd, &opened))
        return locked(systemError(texts::kPwCannotExamine));
    if (!opened.plain)
        return locked(texts::Tr(texts::kPwNotRegular));
    if (!opened.ownerTrusted)
        return locked(texts::Tr(texts::kPwOtherOwner, {std::to_string(opened.owner)}));
    if (opened.othersMayWrite)
        return locked(texts::Tr(texts::kPwWritableByOthers));
    if (opened.size > kLargestFile)
        return locked(texts::Tr(texts::kPwTooLarge));

    // The file can grow after its size was checked, so the buffer holds one byte more than the
    // limit. 65536 bytes are accepted; a 65537th fills the buffer, ends the loop and is refused
    // below.
    std::string text(static_cast<size_t>(kLargestFile) + 1, '\0');
    size_t length = 0;
    while (length < text.size()) {
        // A read may return fewer bytes than asked for, so each one continues at length until the
        // end of the file or a full buffer. An interrupted read is repeated with length unchanged.
        const std::ptrdiff_t n = files::ReadSome(file.fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return locked(systemError(texts::kCannotBeRead));
        if (n == 0)
            break;
        length += static_cast<size_t>(n);
    }
    if (length > static_cast<size_t>(kLargestFile))
        return locked(texts::Tr(texts::kPwTooLarge));
    text.resize(length);
    std::string problem;
    const auto record = PasswordRecordFromText(text, &problem);
    if (!record)
        return locked(problem);
    return {*record, {}};
}

// A locked file gives an empty record. That splits into one part instead of four, so
// PasswordMatches answers false whatever is typed.
std::string CalibrationPasswordRecord()
{
    const std::string path = PasswordFilePath();
    const PasswordFile file = ReadPasswordFile(path);
    if (!file.problem.empty())
        std::fprintf(stderr, "%s\n", texts::Tr(texts::kPwLocked, {path, file.problem}).c_str());
    return file.record;
}

// PasswordRecordFromText reads this text back to the same record. No quoting is needed, since a
// well-formed record holds no blanks or line ends.
std::string PasswordFileText(const std::string &record)
{
    return "[" + std::string(kSection) + "]\n" + kKey + "=" + record + "\n";
}

// The record is written as given, so it must already have the form IsPasswordRecord accepts;
// ReadPasswordFile locks on anything else.
bool StorePasswordRecord(const std::string &path, const std::string &record, std::string *error)
{
    const auto fail = [&](const std::string &why) {
        if (error)
            *error = texts::Tr(texts::kPwNothingChanged, {path, why});
        return false;
    };
    const QString name = QString::fromStdString(path);
    // Only ever replace a plain file: a FIFO would block, and the rename
    // would put a file in place of a device.
    files::FileFacts target;
    // A path whose facts cannot be had, such as a file not made yet, goes on to the steps below.
    if (files::FactsOfPath(path, true, &target) && !target.plain)
        return fail(texts::Tr(texts::kPwNotRegular));
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return fail(texts::Tr(texts::kPwNoFolder));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return fail(texts::Tr(texts::kPwCannotWrite, {file.errorString().toStdString()}));
    const std::string text = PasswordFileText(record);
    // QSaveFile commits even after a write cut short by a full disk: every
    // byte must be known written before the rename.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        // The reason is copied first because cancelWriting can put its own error in its place.
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return fail(texts::Tr(texts::kPwCannotWrite, {why}));
    }
    // The permissions are set through the handle before the commit, so the file never stands under
    // its final name with others.
    if (!files::MakeFileReadableByAll(file.handle())) {
        // errno is turned into text before cancelWriting, which may change it.
        const std::string why = std::strerror(errno);
        file.cancelWriting();
        return fail(texts::Tr(texts::kPwCannotWrite, {why}));
    }
    if (!file.commit())
        return fail(texts::Tr(texts::kPwCannotWrite, {file.errorString().toStdString()}));
    return true;
}

} // namespace calibration
