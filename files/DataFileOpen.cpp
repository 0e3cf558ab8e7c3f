// SPDX-License-Identifier: MIT
#include "DataFileOpen.h"

#include "texts/CoreReasonTexts.h"

#include <cerrno>
#include <cstring>

namespace files {

namespace {
// Both signs of something other than a plain file end here, the failed open and the facts of an
// opened descriptor, so the caller sees one code and one wording.
int refuse(const std::string &path, std::string *why)
{
    if (why)
        *why = texts::Tr(texts::kDataNotPlainFile, {path});
    return kNotAPlainFile;
}

// Owns the descriptor it is given and closes it when destroyed, so nobody else may close it.
class PlainLogFile final : public comms::LogFile {
public:
    explicit PlainLogFile(int fd) : fd_(fd) {}
    ~PlainLogFile() override { CloseFile(fd_); }

    std::int64_t size() override
    {
        FileFacts facts;
        return FactsOf(fd_, &facts) ? facts.size : 0;
    }
    bool append(const std::string &bytes) override
    {
        // A short write counts as a failure too; the bytes that did get written stay in the file.
        return WriteSome(fd_, bytes.data(), bytes.size()) == std::ptrdiff_t(bytes.size());
    }

private:
    const int fd_;
};
} // namespace

int OpenDataFile(const std::string &path, FileUse use, std::string *why)
{
    const int fd = OpenWithoutWaiting(path, use);
    if (fd < 0) {
        // Kept at once, since the string work below may change errno.
        const int error = errno;
        if (error == ENXIO) // a FIFO with no reader, opened to write
            return refuse(path, why);
        if (why)
            *why = path + ": " + std::strerror(error);
        return kCannotOpen;
    }
    FileFacts facts;
    // Asked of the open descriptor and not of the path, so what is checked is the very file that
    // will be used, even if the path is replaced meanwhile.
    if (!FactsOf(fd, &facts) || !facts.plain) {
        CloseFile(fd);
        return refuse(path, why);
    }
    // A plain file never blocks; from here its descriptor is an ordinary one.
    WaitFromNowOn(fd);
    return fd;
}

std::unique_ptr<comms::LogFile> OpenLogFile(const std::string &path)
{
    const int fd = OpenDataFile(path, FileUse::Append);
    return fd < 0 ? nullptr : std::make_unique<PlainLogFile>(fd);
}

} // namespace files
