// SPDX-License-Identifier: MIT
// What a save reported done must outlive a power cut: a renamed file is
// only lasting once its folder is synced too, since the rename lives in
// the folder.
#pragma once

#include <QByteArray>
#include <QSaveFile>

#include <functional>
#include <string>

namespace files {

// Syncs the folder that holds `path`; false when it cannot be.
bool SyncFolderOf(const std::string &path);

// QSaveFile::commit() (which syncs the file and renames it over the old
// one), then the folder; false when the commit fails.
bool CommitDurably(QSaveFile &file);

// Writes the file at `path` whole or leaves what was there as it was:
// `write` fills a new file beside it (false when it could not), which is
// flushed and synced, renamed over the old one, and the folder synced.
// Only a plain file is ever replaced: the rename would put a file in place
// of a device or a folder of that name.  False on any failure, with why in
// *why and in English in *whyEnglish (either may be null).
bool SaveWhole(const std::string &path, const std::function<bool(QIODevice &)> &write, std::string *why,
               std::string *whyEnglish = nullptr);
bool SaveWhole(const std::string &path, const QByteArray &bytes, std::string *why, std::string *whyEnglish = nullptr);

} // namespace files
