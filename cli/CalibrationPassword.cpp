// SPDX-License-Identifier: MIT
#include "CalibrationPassword.h"

#include "Console.h"

#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"
#include "texts/CalibrationTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace cli {

namespace {

// Far more than any password; a longer line is not one.
constexpr size_t kLongest = 256;

// One line (without its end) from `fd`, byte by byte so nothing after it
// is taken from a shared descriptor.
bool readLine(int fd, std::string *line)
{
    char c = 0;
    for (;;) {
        const std::ptrdiff_t n = ReadFromDescriptor(fd, &c, 1);
        // A signal can interrupt the read without anything being wrong, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // End of input ends the line too, so a password without a final newline is accepted. Empty
        // input gives an empty line, not a failure.
        if (n == 0 || c == '\n')
            break;
        // Tested after the newline, so 256 characters and their newline pass, while a 257th
        // character fails.
        if (line->size() >= kLongest)
            return false;
        line->push_back(c);
    }
    // Lines ending in CR LF would otherwise leave a CR in the password and never match.
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return true;
}

bool readFromTerminal(std::string *typed)
{
    // The prompt goes to stderr, which keeps it out of the output on stdout.
    std::fputs(texts::Tr(texts::kCliPasswordPrompt).c_str(), stderr);
    std::fflush(stderr);
    const bool read = WithoutEcho([typed] { return readLine(kStandardInput, typed); });
    // With echo off the user's Enter is not shown, so the line is ended here.
    std::fputs("\n", stderr);
    return read;
}

void wipe(std::string &text)
{
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

} // namespace

bool CheckCalibrationPassword(int fd, Message *why)
{
    std::string typed;
    bool read = false;
    // A descriptor takes precedence over the terminal. With neither, the command refuses instead
    // of reading from a pipe.
    if (fd >= 0) {
        read = readLine(fd, &typed);
    } else if (StandardInputIsTerminal()) {
        read = readFromTerminal(&typed);
    } else {
        *why = Say(texts::kCliPasswordNeeded);
        return false;
    }
    if (!read) {
        wipe(typed);
        *why = Say(texts::kCliPasswordUnreadable);
        return false;
    }
    const bool right = calibration::PasswordMatches(calibration::CalibrationPasswordRecord(), typed);
    wipe(typed);
    if (!right)
        *why = Say(texts::kCliPasswordWrong);
    return right;
}

} // namespace cli
