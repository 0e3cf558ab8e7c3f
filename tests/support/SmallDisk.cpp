// SPDX-License-Identifier: MIT
#include "SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testing {

namespace {

// The bytes are a temporary, so constData() on them holds only until the end of the call they are
// passed to.
QByteArray pathOf(const QString &folder)
{
    return QFile::encodeName(folder);
}

} // namespace

SmallDisk::SmallDisk(const QString &folder) : folder_(folder)
{
    QDir().mkpath(folder);
    // When the mount fails, mounted_ stays false: fill() and makeReadOnly() then return false, and
    // the destructor unmounts nothing.
    if (::mount("quillspan-test", pathOf(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        why_ = QString("mount a small tmpfs on %1: %2 (run as root)").arg(folder, std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH takes the disk off the folder even while a file on it is still open.
    if (mounted_)
        ::umount2(pathOf(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::fill(int freePages)
{
    if (!mounted_)
        return false;
    const int fd = ::open(pathOf(filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray page(kPage, 'x');
    qint64 size = 0;
    // Whole pages go in until one write falls short. The file is then cut back by the pages to
    // leave free: from 65536 bytes with freePages 2 it goes to 57344.
    while (fd >= 0 && ::write(fd, page.constData(), page.size()) == page.size())
        size += page.size();
    if (fd < 0 || ::ftruncate(fd, size - qint64(freePages) * kPage) != 0 || ::close(fd) != 0) {
        why_ = "cannot fill the tmpfs: " + QString(std::strerror(errno));
        return false;
    }
    struct statvfs fs {};
    if (::statvfs(pathOf(folder_).constData(), &fs) != 0 ||
        qint64(fs.f_bavail) * qint64(fs.f_bsize) != qint64(freePages) * kPage) {
        why_ = QString("the tmpfs has %1 bytes free, not %2").arg(fs.f_bavail * fs.f_bsize).arg(freePages * kPage);
        return false;
    }
    return true;
}

bool SmallDisk::empty()
{
    return QFile::remove(filler());
}

bool SmallDisk::makeReadOnly()
{
    return mounted_ &&
           ::mount("quillspan-test", pathOf(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

QString SmallDisk::filler() const
{
    return QDir(folder_).filePath("filler");
}

QStringList SmallDisk::files() const
{
    QStringList found;
    // Hidden files count too, so a leftover temporary file shows. The iterator gives no fixed
    // order, hence the sort.
    for (QDirIterator it(folder_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        found.append(QDir(folder_).relativeFilePath(it.next()));
    found.removeAll("filler");
    found.sort();
    return found;
}

} // namespace testing
