// SPDX-License-Identifier: MIT
#include "SettingsFileIO.h"

#include "DurableSave.h"
#include "PlainFile.h"
#include "SettingsFile.h"

#include "texts/CoreReasonTexts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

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

// Opens `path` for reading only when it is a plain file.  A named pipe, a
// terminal or a device could block the open or the read for ever, so the
// open never waits and the kind is checked on what was opened.  -1 (and
// the system's why, or nothing for a file that is not plain) otherwise.
int openPlainFile(const std::string &path, QString *why)
{
    const int fd = OpenWithoutWaiting(path, FileUse::Read);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    FileFacts facts;
    if (!FactsOf(fd, &facts) || !facts.plain) {
        CloseFile(fd);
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
        CloseFile(fd);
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

bool WriteSettingsFile(const std::string &path, const editor::SettingsArray &values, std::string *problem,
                       std::string *problemEnglish)
{
    return SaveWhole(path, QByteArray::fromStdString(EncodeSettingsFile(values)), problem, problemEnglish);
}

} // namespace files
