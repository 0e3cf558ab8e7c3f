// SPDX-License-Identifier: MIT
#include "StandardOutput.h"

#include "ExitStatus.h"

#include "texts/CommandLineTexts.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {
std::atomic<bool> lost{false};
} // namespace

void PrepareStandardStreams()
{
    std::signal(SIGPIPE, SIG_IGN);
    // A closed stdout is held read-only, so each write to it fails as the
    // closed descriptor would have; stdin and stderr are held as usual.
    const int modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", modes[fd]);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

void CheckStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return;
    const int error = errno;
    if (!lost.exchange(true))
        std::fprintf(
            stderr, "quillspan-cli: %s\n",
            texts::Tr(texts::kCliOutputLost, {error != 0 ? std::strerror(error) : texts::Tr(texts::kCliWriteError)})
                .c_str());
}

int FinishOutput(int status)
{
    CheckStandardOutput();
    return lost ? std::max(status, int(kOutputLost)) : status;
}

} // namespace cli
