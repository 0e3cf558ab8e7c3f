// SPDX-License-Identifier: MIT
#include "StandardOutput.h"

#include "Console.h"
#include "ExitStatus.h"

#include "texts/CommandLineTexts.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {
// Once set it stays set, so a later flush that succeeds cannot hide an earlier loss.
std::atomic<bool> lost{false};
} // namespace

void PrepareStandardStreams()
{
    IgnoreClosedPipes();
    HoldClosedStandardStreams();
}

void CheckStandardOutput()
{
    // An earlier print may have failed and left only the stream's error flag; zero then means no
    // cause is known and selects the general wording.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return;
    // Saved before the translation and printing calls can change errno.
    const int error = errno;
    if (!lost.exchange(true))
        std::fprintf(
            stderr, "quillspan-cli: %s\n",
            texts::Tr(texts::kCliOutputLost, {error != 0 ? std::strerror(error) : texts::Tr(texts::kCliWriteError)})
                .c_str());
}

int FinishOutput(int status)
{
    // The flush must come before lost is read, or output still buffered could fail unnoticed.
    CheckStandardOutput();
    return lost ? std::max(status, int(kOutputLost)) : status;
}

} // namespace cli
