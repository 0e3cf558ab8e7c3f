// SPDX-License-Identifier: MIT
// quillspan-cli: reads, writes, compares and resets QX-2700 meters without
// the window, through the same link, commands and files as the window.
#include "Application.h"
#include "Arguments.h"
#include "CalibrationCli.h"
#include "CommandTable.h"
#include "Interrupt.h"
#include "Output.h"
#include "RawArguments.h"
#include "StandardOutput.h"

#include "shell/Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

using namespace cli;

int main(int argc, char **argv)
{
    PrepareStandardStreams();
    const auto app = StartApplication(argc, argv);
    const shell::Translations translations;
    // After the translations: the notice a signal prints is worded now.
    CatchInterrupts();

    // The calibration commands, read by a parser of their own.
    if (const int status = RunCalibrationCli(RawArguments(argc, argv)); status != kNotCalibration)
        return FinishOutput(status);

    Options o;
    Message error;
    // Qt has taken its own options out of argv by now; a port named with
    // bytes that are not UTF-8 stays as given.
    if (ParseArguments(RawArguments(argc, argv), &o, &error) != kOk) {
        PrintRefusal(error, kBadInput, o.json);
        return FinishOutput(kBadInput);
    }
    if (o.help) {
        // Written whole by the final flush, which tells why when it cannot be.
        const std::string help = UsageText();
        static std::vector<char> buffer(help.size() + 1); // lives until stdout's last flush
        std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());
        std::fputs(help.c_str(), stdout);
        return FinishOutput(kOk);
    }
    if (o.version) {
        std::printf("quillspan-cli %s\n", QUILLSPAN_VERSION);
        return FinishOutput(kOk);
    }

    // The command's row runs it: on meters, a manifest's meters, the history
    // or this machine.
    return o.command->run(o);
}
