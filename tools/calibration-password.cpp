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

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

std::string ask(const char *prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "%s", prompt);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return line;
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
    std::string password = ask("New calibration password (1 to 6 characters): ");
    std::string again = ask("Once more: ");
    if (password != again) {
        std::fprintf(stderr, "The two entries differ; nothing was changed.\n");
        return 1;
    }
    if (password.empty() || password.size() > 6) {
        std::fprintf(stderr, "The password must have 1 to 6 characters; nothing was changed.\n");
        return 1;
    }
    const std::string record = calibration::MakePasswordRecord(password);
    std::fill(password.begin(), password.end(), '\0');
    std::fill(again.begin(), again.end(), '\0');
    std::string error;
    if (!calibration::StorePasswordRecord(path, record, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "Calibration password set in %s\n", path.c_str());
    return 0;
}
