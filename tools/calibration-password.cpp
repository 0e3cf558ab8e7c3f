// SPDX-License-Identifier: MIT
// quillspan-calibration-password: sets the password that opens Quillspan's
// calibration page.  Only its salted hash is written.
//
//   quillspan-calibration-password [--file PATH]
//
// Without --file it writes the system-wide file (run it as root); the
// program reads QUILLSPAN_CALIBRATION_FILE instead when that is set.
#include "calibration/PasswordHash.h"
#include "calibration/PasswordStore.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The limit the password dialog applies: six characters as the dialog
// counts them (UTF-16 code units), whatever their bytes.
constexpr qsizetype kLongest = 6;

// Echo is switched off while a password is typed; a signal that ends the
// tool meanwhile puts the terminal back first.
termios savedTerminal{};
volatile std::sig_atomic_t echoOff = 0;

void restoreAndDie(int signal)
{
    if (echoOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void restoreEchoOnSignals()
{
    struct sigaction action {};
    action.sa_handler = restoreAndDie;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(s, &action, nullptr);
}

std::string ask(const char *prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    if (terminal) {
        std::fprintf(stderr, "%s", prompt);
        tcgetattr(STDIN_FILENO, &savedTerminal);
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~ECHO;
        echoOff = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        echoOff = 0;
        std::fprintf(stderr, "\n");
    }
    if (!line.empty() && line.back() == '\r') // typed or piped with a CRLF line end
        line.pop_back();
    return line;
}

// Why `password` cannot be the calibration password, or empty.
std::string refusal(const std::string &password)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(QByteArrayView(password.data(), qsizetype(password.size())));
    if (decode.hasError())
        return "The password is not valid UTF-8 text";
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return "The password may not hold control characters";
    if (text.isEmpty() || text.size() > kLongest)
        return "The password must have 1 to 6 characters";
    return {};
}

void wipe(std::string &text)
{
    std::fill(text.begin(), text.end(), '\0');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string path = calibration::PasswordFilePath();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--file") == 0 && i + 1 < argc) {
            path = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--file PATH]\n", argv[0]);
            return 2;
        }
    }
    // Said before the password is asked for: it could not be written anyway.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        std::fprintf(stderr, "%s is not a regular file; nothing was changed.\n", path.c_str());
        return 1;
    }
    restoreEchoOnSignals();
    // A file-size limit then fails the write like a full disk, and the old
    // file stays.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string password = ask("New calibration password (1 to 6 characters): ");
    std::string again = ask("Once more: ");
    const bool same = password == again;
    wipe(again);
    if (!same) {
        wipe(password);
        std::fprintf(stderr, "The two entries differ; nothing was changed.\n");
        return 1;
    }
    if (const std::string why = refusal(password); !why.empty()) {
        wipe(password);
        std::fprintf(stderr, "%s; nothing was changed.\n", why.c_str());
        return 1;
    }
    const std::string record = calibration::MakePasswordRecord(password);
    wipe(password);
    std::string error;
    if (!calibration::StorePasswordRecord(path, record, &error)) {
        std::fprintf(stderr, "%s.\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "Calibration password set in %s\n", path.c_str());
    return 0;
}
