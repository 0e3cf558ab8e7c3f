// SPDX-License-Identifier: MIT
// quillspan-cli: reads, writes, compares and resets QX-2700 meters without
// the window, through the same link, commands and files as the window.
#include "Application.h"
#include "Arguments.h"
#include "CalibrationCli.h"
#include "Doctor.h"
#include "Fleet.h"
#include "HistoryVerify.h"
#include "Interrupt.h"
#include "MeterRun.h"
#include "Output.h"
#include "Rack.h"
#include "RawArguments.h"
#include "StandardOutput.h"
#include "WindowLabels.h"

#include "files/SettingsFileIO.h"
#include "shell/ResourceFiles.h"
#include "shell/Translations.h"
#include "texts/CalibrationTexts.h"
#include "texts/CommandLineTexts.h"

#include <QCoreApplication>

#include <algorithm>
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

    // Calibration: reference, calibrate, record, certificate.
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
        const std::string help = texts::Tr(texts::kCliUsage) + texts::Tr(texts::kCliCalibrationUsage);
        static std::vector<char> buffer(help.size() + 1); // lives until stdout's last flush
        std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());
        std::fputs(help.c_str(), stdout);
        return FinishOutput(kOk);
    }
    if (o.version) {
        std::printf("quillspan-cli %s\n", QUILLSPAN_VERSION);
        return FinishOutput(kOk);
    }

    if (o.command == "doctor")
        return FinishOutput(RunDoctor(o));
    if (o.command == "history")
        return RunHistoryCommand(o);
    if (o.command == "fleet")
        return RunFleet(o, ReadWindowLabels(shell::FindResourceFile("quillspan.ui")));

    // A bad file is refused before any meter is touched.
    editor::SettingsArray file{};
    if (o.command == "write" || o.command == "diff") {
        Message why;
        if (!files::ReadSettingsFile(o.file, &file, &why.text, &why.english)) {
            const Message reason = why.empty() ? Say(texts::kCliUnusableFile) : why;
            PrintRefusal(Message(o.file + ": ") + reason, kBadInput, o.json);
            return FinishOutput(kBadInput);
        }
    }
    const WindowLabels labels = ReadWindowLabels(shell::FindResourceFile("quillspan.ui"));

    const Job job{o, file, labels};
    int worst = kOk;
    ServeRack(
        o.ports, o.jobs, [&](const std::string &device) { return RunOnMeter(job, device); },
        [&](const Report &report) {
            PrintReport(report, o.json, o.ports.size() > 1);
            worst = std::max(worst, report.status());
        });
    // Every meter has been served and recorded whatever became of stdout.
    return FinishOutput(worst);
}
