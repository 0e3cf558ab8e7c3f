// SPDX-License-Identifier: MIT
// Console.h on Linux and every POSIX system.
#include "Console.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace cli {

void IgnoreClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void HoldClosedStandardStreams()
{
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

std::ptrdiff_t ReadFromDescriptor(int fd, void *into, std::size_t most)
{
    return ::read(fd, into, most);
}

bool StandardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

bool WithoutEcho(const std::function<bool()> &read)
{
    termios old{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &old) == 0;
    if (terminal) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool done = read();
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    return done;
}

} // namespace cli
