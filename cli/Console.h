// SPDX-License-Identifier: MIT
// The command line's standard streams and terminal, as the system gives
// them: ConsolePosix.cpp for Linux (and any POSIX system); a Windows port
// adds ConsoleWindows.cpp beside it.  Interrupt.h is the other half: the
// interrupts from the terminal.
#pragma once

#include <cstddef>
#include <functional>

namespace cli {

constexpr int kStandardInput = 0; // stdin's descriptor

// A write to a closed pipe (`| head -1`) fails with EPIPE instead of ending
// the program.
void IgnoreClosedPipes();
// Each of stdin, stdout and stderr that is closed is held by the null
// device, stdout read-only so that every write to it still fails: no port
// or file opened later takes its number.
void HoldClosedStandardStreams();

// Reads at most `most` bytes from the descriptor `fd`: how many (0 at the
// end), or -1 with errno set (EINTR when a signal came first).
std::ptrdiff_t ReadFromDescriptor(int fd, void *into, std::size_t most);
bool StandardInputIsTerminal();
// Runs `read` with the terminal's echo off when stdin is a terminal, put
// back as it was after (typed-ahead input is dropped both times); what
// `read` returns.
bool WithoutEcho(const std::function<bool()> &read);

} // namespace cli
