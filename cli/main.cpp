// quillspan-cli: reads, writes, compares and resets QX-2700 meters without
// the window, through the same link, commands and files as the window.
#include "Arguments.h"
#include "Compare.h"
#include "WindowLabels.h"

#include "comms/CommandSet.h"
#include "comms/PortErrors.h"
#include "comms/PortNames.h"
#include "comms/QtSerialPort.h"
#include "comms/ReplyValues.h"
#include "comms/SerialLink.h"
#include "device/Exchange.h"
#include "device/MeterQueries.h"
#include "device/WriteSequence.h"
#include "editor/SettingsArray.h"
#include "editor/SummaryText.h"
#include "files/SettingsFileIO.h"
#include "shell/ResourceFiles.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace cli;

namespace {

const char *const kUsage = R"(usage: quillspan-cli [options] COMMAND [arguments]

Talks to QX-2700 meters over RS-232 without the window.

Commands:
  detect              print the meter kind and firmware version
  read [-o FILE.qsf]  read the settings, print the summary, save them to FILE.qsf
  write FILE.qsf      write the file's settings, then read the meter back and
                      report every value that differs
  diff FILE.qsf       list, field by field, where the meter differs from the file
  talk SECONDS        set the talk interval (0 to 255 s)
  defaults --yes      restore the meter's factory defaults

Options:
  --port DEVICE       the meter's serial device, e.g. /dev/ttyUSB0; repeat the
                      option to run the command on several meters in turn
  --com N             port number N as the window numbers it (COM1 = /dev/ttyS0,
                      COM17 = /dev/ttyUSB0, QUILLSPAN_COM<N> overrides)
  --baud RATE         baud rate (default 9600)
  --json              machine-readable output on stdout
  --help              this text

Progress and errors go to stderr.  Exit status: 0 done, 1 the meter differs
from the file, 2 bad file or arguments (no meter touched), 3 the meter answered
but incompletely, 4 no reply or a port error.

Examples:
  quillspan-cli --port /dev/ttyUSB0 read -o bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --port /dev/ttyUSB1 write bench.qsf
  quillspan-cli --com 17 diff bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --json detect
)";

// Errors of the link go to stderr, named by the meter's device.
class StderrSink : public comms::LinkSink {
public:
    std::string device;
    std::string lastError;
    void portError(int code) override
    {
        lastError = comms::PortErrorText(code);
        std::fprintf(stderr, "%s: %s\n", device.c_str(), lastError.c_str());
    }
};

struct Run {
    QJsonObject json;
    std::vector<std::string> lines;  // the text output
    int status = kOk;
};

void fail(Run &run, int status, const std::string &message)
{
    run.status = status;
    run.json["error"] = QString::fromStdString(message);
    run.lines.push_back("error: " + message);
}

QJsonObject settingsJson(const editor::DeviceSettings &s)
{
    const editor::SettingsArray a = editor::SettingsToArray(s);
    static const char *const kNames[] = {
        "inputClass", "unitsCode",   "decimalPoint", "voltRangeHigh", "voltRangeLow", "currRangeHigh",
        "currRangeLow", "alarmHigh", "alarmHighOn",  "alarmLow",      "alarmLowOn",   "scaleHigh",
        "scaleLow",   "deadband",    "tcOffset",     "tcType",        "talkInterval"};
    QJsonObject o;
    for (int i = 0; i < editor::kSettingsArraySize; ++i)
        o[kNames[i]] = double(a[i]);
    return o;
}

void addSummary(Run &run, const editor::DeviceSettings &s, bool panelMount, const cli::WindowLabels &labels)
{
    const auto lines = editor::SummaryLines(s, panelMount, labels.className(s.inputClass),
                                            labels.unitsName(s.inputClass, s.unitsCode));
    QJsonArray summary;
    for (const auto &line : lines) {
        run.lines.push_back(line);
        summary.append(QString::fromStdString(line));
    }
    run.json["summary"] = summary;
    run.json["settings"] = settingsJson(s);
}

void addDifferences(Run &run, const std::vector<cli::Difference> &differences)
{
    QJsonArray list;
    for (const auto &d : differences) {
        run.lines.push_back(d.field + ": meter " + d.meter + ", file " + d.file);
        list.append(QJsonObject{{"field", QString::fromStdString(d.field)},
                                {"meter", QString::fromStdString(d.meter)},
                                {"file", QString::fromStdString(d.file)}});
    }
    run.json["differences"] = list;
    if (differences.empty())
        run.lines.push_back("no differences");
    else if (run.status == kOk)
        run.status = kDiffers;
}

int statusOf(device::QueryResult r)
{
    return r == device::QueryResult::NoReply ? kNoReply : kIncomplete;
}

Run runOnMeter(const cli::Options &o, const std::string &device, const editor::SettingsArray *file,
               const cli::WindowLabels &labels)
{
    Run run;
    run.json["port"] = QString::fromStdString(device);
    comms::QtSerialPort port;
    StderrSink sink;
    sink.device = device;
    comms::Link link(port, sink);
    std::fprintf(stderr, "%s: opening at %d baud\n", device.c_str(), o.baud);
    if (link.OpenDevice(device, o.baud) != 0) {
        fail(run, kNoReply, sink.lastError);
        return run;
    }

    device::MeterIdentity meter;
    std::fprintf(stderr, "%s: detecting\n", device.c_str());
    if (const auto r = device::QueryMeter(link, &meter); r != device::QueryResult::Ok) {
        fail(run, statusOf(r), r == device::QueryResult::NoReply ? sink.lastError : "no version in the reply");
        return run;
    }
    const bool panelMount = meter.kind.panelMount != 0;
    run.json["model"] = meter.kind.deviceModel;
    run.json["panelMount"] = panelMount;
    run.json["version"] = QString::fromStdString(comms::FixedText(meter.version, 2));
    run.lines.push_back(device::DetectionMessage(meter.kind, meter.version));
    if (o.command == "detect")
        return run;

    if (o.command == "talk") {
        std::fprintf(stderr, "%s: setting the talk interval\n", device.c_str());
        switch (device::Exchange(link, comms::CMD_TIS, float(2 * o.seconds), "TIS")) {
        case device::ExchangeResult::NoReply: fail(run, kNoReply, sink.lastError); break;
        case device::ExchangeResult::MissingText: fail(run, kIncomplete, "Talk time set incomplete or failed!"); break;
        case device::ExchangeResult::Ok: run.lines.push_back("Talk time set OK!"); break;
        }
        return run;
    }
    if (o.command == "defaults") {
        std::fprintf(stderr, "%s: restoring the factory defaults\n", device.c_str());
        switch (device::Exchange(link, comms::CMD_DEF, 0, "DEF")) {
        case device::ExchangeResult::NoReply: fail(run, kNoReply, sink.lastError); return run;
        case device::ExchangeResult::MissingText:
            fail(run, kIncomplete, "Factory defaults process incomplete or failed!");
            return run;
        case device::ExchangeResult::Ok: run.lines.push_back("Factory defaults restored OK!"); break;
        }
    }

    // Every other command starts from what the meter holds now.
    editor::DeviceSettings settings;
    std::fprintf(stderr, "%s: reading the settings\n", device.c_str());
    if (const auto r = device::QuerySettings(link, panelMount, &settings); r != device::QueryResult::Ok) {
        fail(run, statusOf(r), r == device::QueryResult::NoReply ? sink.lastError
                                                                 : "Incorrect Response or miscongigured Unit!");
        return run;
    }

    if (o.command == "read" || o.command == "defaults") {
        addSummary(run, settings, panelMount, labels);
        if (!o.file.empty()) {
            if (!files::WriteSettingsFile(o.file, editor::SettingsToArray(settings)))
                fail(run, kBadInput, "cannot save " + o.file);
            else
                run.lines.push_back("saved " + o.file);
        }
        return run;
    }

    editor::DeviceSettings wanted = settings;
    editor::ArrayToSettings(*file, panelMount, wanted);
    if (o.command == "diff") {
        addDifferences(run, cli::CompareSettings(settings, wanted, panelMount));
        return run;
    }

    // write
    std::fprintf(stderr, "%s: writing %zu settings\n", device.c_str(),
                 device::WriteSequence(wanted.inputClass, panelMount).size());
    switch (device::RunWriteSequence(link, wanted, panelMount)) {
    case device::WriteOutcome::NoReply: fail(run, kNoReply, sink.lastError); return run;
    case device::WriteOutcome::Incomplete: fail(run, kIncomplete, "Configuration incomplete or failed!"); break;
    case device::WriteOutcome::Complete: run.lines.push_back("Configuration OK!"); break;
    }
    editor::DeviceSettings after = settings;
    std::fprintf(stderr, "%s: reading back\n", device.c_str());
    if (const auto r = device::QuerySettings(link, panelMount, &after); r != device::QueryResult::Ok) {
        fail(run, statusOf(r), r == device::QueryResult::NoReply ? sink.lastError
                                                                 : "Incorrect Response or miscongigured Unit!");
        return run;
    }
    addDifferences(run, cli::CompareSettings(after, wanted, panelMount));
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.contains("--help") || args.contains("-h")) {
        std::fputs(kUsage, stdout);
        return kOk;
    }
    cli::Options o;
    if (const int status = cli::ParseArguments(args, &o); status != kOk)
        return status;

    // A bad file is refused before any meter is touched.
    editor::SettingsArray file{};
    if (o.command == "write" || o.command == "diff") {
        if (!files::ReadSettingsFile(o.file, &file)) {
            std::fprintf(stderr, "quillspan-cli: %s is not a readable configuration file of 17 values\n",
                         o.file.c_str());
            return kBadInput;
        }
    }
    const cli::WindowLabels labels = cli::ReadWindowLabels(shell::FindResourceFile("quillspan.ui"));

    int worst = kOk;
    QJsonArray results;
    for (const std::string &device : o.ports) {
        const Run run = runOnMeter(o, device, &file, labels);
        QJsonObject entry = run.json;
        entry["status"] = run.status;
        results.append(entry);
        if (!o.json) {
            if (o.ports.size() > 1)
                std::printf("%s:\n", device.c_str());
            for (const auto &line : run.lines)
                std::printf("%s%s\n", o.ports.size() > 1 ? "  " : "", line.c_str());
        }
        worst = std::max(worst, run.status);
    }
    if (o.json)
        std::printf("%s\n", QJsonDocument(results).toJson(QJsonDocument::Indented).constData());
    return worst;
}
