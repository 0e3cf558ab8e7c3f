// SPDX-License-Identifier: MIT
// Interrupt.h on Linux and every POSIX system.
#include "Interrupt.h"

#include "texts/CommandLineTexts.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace cli {

namespace {

// Counts SIGINT and SIGTERM together, so one of each also makes two. The first prints the prepared
// notice and lets Interrupted() turn true for the program to poll; the next restores the default
// action and raises the signal again.
std::atomic<int> signals{0};
// Worded before the handler is installed: the handler may only write it.
std::string notice;
static_assert(std::atomic<int>::is_always_lock_free, "touched from a signal handler");

void onSignal(int number)
{
    // fetch_add returns the count before adding, so only the first signal sees 0.
    if (signals.fetch_add(1) == 0) {
        (void)!::write(STDERR_FILENO, notice.data(), notice.size());
        return;
    }
    std::signal(number, SIG_DFL);
    ::raise(number);
}

sigset_t interruptSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void CatchInterrupts()
{
    notice = "quillspan-cli: " + texts::Tr(texts::kCliStopping) + "\n";
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the first signal instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted()
{
    return signals.load() > 0;
}

void BlockInterrupts()
{
    const sigset_t set = interruptSignals();
    // Changes the mask of the calling thread only, so each meter thread must call it itself.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void UnblockInterrupts()
{
    const sigset_t set = interruptSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace cli
