// SPDX-License-Identifier: MIT
#include "DurableSave.h"

#include "PlainFile.h"

#include "texts/CoreReasonTexts.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

bool fail(const std::string &said, const std::string &english, std::string *why, std::string *whyEnglish)
{
    if (why)
        *why = said;
    if (whyEnglish)
        *whyEnglish = english;
    return false;
}

} // namespace

bool SyncFolderOf(const std::string &path)
{
    return SyncFolder(QFile::encodeName(QFileInfo(QString::fromStdString(path)).absolutePath()).toStdString());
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

bool SaveWhole(const std::string &path, const std::function<bool(QIODevice &)> &write, std::string *why,
               std::string *whyEnglish)
{
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && !target.isFile())
        return fail(texts::Tr(texts::kQsfItIsNotPlainFile), texts::English(texts::kQsfItIsNotPlainFile), why,
                    whyEnglish);
    QSaveFile file(target.filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        const std::string reason = file.errorString().toStdString();
        return fail(reason, reason, why, whyEnglish);
    }
    // QSaveFile (Qt 6.4) renames even after a write cut short by a full disk
    // or a size limit, since what it buffered fails only as it closes: every
    // byte must be known written and synced before the rename.
    bool written = write(file) && file.flush() && file.error() == QFileDevice::NoError;
    std::string reason = file.errorString().toStdString();
    if (written && !SyncFile(file.handle())) {
        written = false;
        reason = std::strerror(errno);
    }
    if (!written) {
        file.cancelWriting();
        return fail(reason, reason, why, whyEnglish);
    }
    if (!CommitDurably(file)) {
        reason = file.errorString().toStdString();
        return fail(reason, reason, why, whyEnglish);
    }
    return true;
}

bool SaveWhole(const std::string &path, const QByteArray &bytes, std::string *why, std::string *whyEnglish)
{
    return SaveWhole(
        path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); }, why, whyEnglish);
}

} // namespace files
