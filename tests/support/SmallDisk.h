// SPDX-License-Identifier: MIT
// A real small disk for the tests of what a full or read-only disk does:
// a 64 KiB tmpfs mounted on a folder (as root), unmounted when it goes.
#pragma once

#include <QString>
#include <QStringList>

namespace testing {

class SmallDisk {
public:
    // Mounts it on `folder`, made first when missing.
    explicit SmallDisk(const QString &folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why the disk is not ready; empty when it is.
    QString why() const { return why_; }
    // Takes all its room but `freePages` pages with one file, "filler";
    // false, with why(), when the room left is not that.
    bool fill(int freePages = 0);
    // Frees the room the filler took.
    bool empty();
    // Mounts it again read-only.
    bool makeReadOnly();
    QString filler() const;
    // Every file on it but the filler, by its path under the disk, sorted.
    QStringList files() const;

    static constexpr int kPage = 4096;

private:
    QString folder_;
    bool mounted_ = false;
    QString why_;
};

} // namespace testing
