// SPDX-License-Identifier: MIT
#include "JsonFile.h"

#include "files/DataFileOpen.h"
#include "files/DurableSave.h"
#include "files/PlainFile.h"
#include "texts/CalibrationTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace calibration {

namespace {

// Reads and writes JSON objects stamped with a format name and a version, so callers deal in a
// QJsonObject and a Refusal, not in file handles. Writing sets both keys and reading checks both,
// so a file passes only under the format name it was written with. Nothing is kept between calls.
// Changing the version number makes every file already written read as damaged.
constexpr int kVersion = 1;
// Far above any register or record; a larger file is not one of ours.
constexpr qint64 kLargest = 4 * 1024 * 1024;

} // namespace

bool ReadJsonFile(const std::string &path, const char *format, QJsonObject *object, bool *missing, Refusal *why)
{
    *missing = false;
    // exists() follows symbolic links and reports a dangling one as absent. The second test sends
    // such a link on to be opened instead of passing it off as no file.
    if (!QFileInfo::exists(QString::fromStdString(path)) && !QFileInfo(QString::fromStdString(path)).isSymLink()) {
        *missing = true;
        return true;
    }
    std::string reason;
    const int fd = files::OpenDataFile(path, files::FileUse::Read, &reason);
    if (fd < 0) {
        *why = {texts::kCalFileUnreadable, {path, reason}};
        return false;
    }
    QFile file;
    // Only a successful open hands the descriptor to QFile, so on failure it has to be closed
    // here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        files::CloseFile(fd);
        *why = {texts::kCalFileUnreadable, {path, file.errorString().toStdString()}};
        return false;
    }
    // One byte beyond the limit is enough to detect a larger file: 4194304 bytes pass, while
    // 4194305 are refused.
    const QByteArray bytes = file.read(kLargest + 1);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject top = document.object();
    if (bytes.size() > kLargest || !document.isObject() || top.value("format").toString() != format ||
        top.value("version").toInt(-1) != kVersion) {
        *why = {texts::kCalFileDamaged, {path}};
        return false;
    }
    *object = top;
    return true;
}

bool WriteJsonFile(const std::string &path, const char *format, QJsonObject object, Refusal *why)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).absolutePath());
    // insert replaces a key that is already there, so a caller's own "format" or "version" cannot
    // survive.
    object.insert("format", QString::fromLatin1(format));
    object.insert("version", kVersion);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 ||
        !files::CommitDurably(file)) {
        *why = {texts::kCalFileNotWritten, {path, file.errorString().toStdString()}};
        return false;
    }
    return true;
}

} // namespace calibration
