// What a save reported done must outlive a power cut: a renamed file is
// only lasting once its folder is synced too, since the rename lives in
// the folder.
#pragma once

#include <QSaveFile>

#include <string>

namespace files {

// Syncs the folder that holds `path`; false when it cannot be.
bool SyncFolderOf(const std::string &path);

// QSaveFile::commit() (which syncs the file and renames it over the old
// one), then the folder; false when the commit fails.
bool CommitDurably(QSaveFile &file);

} // namespace files
