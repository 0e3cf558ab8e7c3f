// SPDX-License-Identifier: MIT
// A configuration write against the simulated meter on a pty, divided by the
// floor the protocol sets: the 20 ms pause before every command (the bytes'
// own time on the wire is nil on a pty).
//
// First the window's write as the write button runs it (a panel-mount meter,
// the voltage class: 12 exchanges), each run beside a plain loop that sends
// the same commands over the same link with blocking waits and nothing else,
// as a short script would: the window/plain ratio of each run is the figure
// to hold at 1.00 or below.  Then the write sequence alone for each input
// class, with blocking waits and with the window's.
// Usage: bench_write [writes per figure]
#include "BenchMeter.h"
#include "WindowWaits.h"
#include "comms/StderrSink.h"
#include "support/WindowFixture.h"

#include "device/WriteSequence.h"
#include "device/window/ConfigWrite.h"
#include "editor/window/InputPage.h"
#include "shell/runtime/CallbackDepth.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/WindowEventWait.h"
#include "shell/window/WindowLinkSink.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using Clock = std::chrono::steady_clock;
using namespace shell::runtime;
using namespace shell::window;

namespace {

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median()
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    double worst()
    {
        std::sort(values.begin(), values.end());
        return values.back();
    }
};

// Times a write from the first command's turn (the link lets events run
// before its pause) to the last reply, as the window's link reports them.
class TimedSink : public comms::LinkSink, public comms::LinkObserver {
public:
    void portError(comms::PortError code) override { window_.portError(code); }
    void letEventsRun() override
    {
        if (begin_ == Clock::time_point{})
            begin_ = Clock::now();
        window_.letEventsRun();
    }
    void restoreCursor() override { window_.restoreCursor(); }
    void sent(const std::string &, const char *, int, bool) override {}
    void received(const std::string &, const unsigned char *, int) override { end_ = Clock::now(); }
    void failed(const std::string &, comms::PortError) override { end_ = Clock::now(); }

    explicit TimedSink(const shell::Panels &panels) : window_(panels) {}
    void reset() { begin_ = end_ = {}; }
    double took() const { return Ms(end_ - begin_); }

private:
    shell::window::WindowLinkSink window_;
    Clock::time_point begin_, end_;
};

// The window's write against its plain twin; false when a write failed.
bool windowAgainstPlainLoop(int runs)
{
    auto meter = testing::startMeter(650); // panel mount: the longest sequences
    if (!meter || !testing::loadWindow() || !testing::showMainWindow())
        return false;
    shell::Session &s = testing::session();
    testing::PopupRecorder popups; // yes to the write's question
    if (s.connection.link.OpenPort(1, 9600) != comms::kPortOk)
        return false;
    s.connection.meter.deviceModel = 6;
    s.connection.meter.panelMount = 1;
    SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, editor::CLASS_VOLTAGE);
    editor::window::ApplyInputClass(s, editor::CLASS_VOLTAGE);
    SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 150.5);
    SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_LOW, -5.5);
    SetCtrlVal(testing::panels().inputPage, INPUT_HIGH_ALARM_ON, 1);
    SetCtrlVal(testing::panels().inputPage, INPUT_VRANGE_HIGH, 10.0);
    SetCtrlVal(testing::panels().inputPage, INPUT_SCALE_HIGH, 100.0);
    SetCtrlVal(testing::panels().inputPage, INPUT_DEADBAND, 1.25);

    TimedSink timed(s.panels);
    comms::StderrSink plainSink;
    const auto steps = device::WriteSequence(editor::CLASS_VOLTAGE, true);
    const double floorMs = steps.size() * s.connection.link.Timing().preWritePause * 1000.0;
    Figures window, plain, ratio;
    for (int i = 0; i < runs; ++i) {
        // The window's write: the button, its question answered, the page read
        // field by field, the window's sink and waits.
        s.connection.link.SetSink(timed);
        s.connection.link.AddObserver(timed);
        timed.reset();
        {
            const detail::InCallback running; // as when the button runs it
            device::window::InputSet(testing::panels().inputPage, INPUT_SET, EVENT_COMMIT, &s, 0, 0);
        }
        s.connection.link.RemoveObserver(timed);
        if (testing::statusText() != "Configuration OK!")
            return false;
        const double windowMs = timed.took();

        // The same commands and values over the same link, no window.
        s.connection.link.SetSink(plainSink);
        s.connection.link.SetEventWait(nullptr);
        const auto start = Clock::now();
        for (const device::WriteStep &step : steps) {
            if (!s.connection.link.SendCommand(device::StepCommand(step, s.model.Settings()),
                                               device::StepValue(step, s.model.Settings())) ||
                !s.connection.link.ReadReply())
                return false;
        }
        const double plainMs = Ms(Clock::now() - start);
        s.connection.link.SetEventWait(&shell::window::WindowEventWait());

        window.add(windowMs / floorMs);
        plain.add(plainMs / floorMs);
        ratio.add(windowMs / plainMs);
    }
    std::printf("window's write, voltage, %zu exchanges, floor %.0f ms, %d runs:\n", steps.size(), floorMs, runs);
    std::printf("  window      ratio to floor median %.4f, worst %.4f\n", window.median(), window.worst());
    std::printf("  plain loop  ratio to floor median %.4f, worst %.4f\n", plain.median(), plain.worst());
    std::printf("  window / plain loop        median %.4f, worst %.4f (aim: 1.00 or below)\n", ratio.median(),
                ratio.worst());
    testing::closeWindow();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data; // the write's history goes here, not to the user's
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const auto app = makeWindowApplication(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    if (!windowAgainstPlainLoop(runs)) {
        std::fprintf(stderr, "bench_write: the window's write failed: %s\n", testing::statusText().c_str());
        return 1;
    }

    BenchMeter bench;
    if (!bench.start())
        return 1;
    comms::Link &link = bench.link;

    const char *names[] = {"thermocouple", "voltage", "current"};
    for (const WaitMode &mode : waitModes()) {
        link.SetEventWait(mode.wait);
        for (int inputClass = 0; inputClass < 3; ++inputClass) {
            editor::DeviceSettings s;
            s.inputClass = inputClass;
            s.unitsCode = 1;
            s.alarmHigh = 150.5f;
            s.alarmLow = -5.5f;
            s.voltRangeHigh = 10;
            s.currRangeLow = 4;
            s.currRangeHigh = 20;
            s.scaleHigh = 100;
            s.deadband = 1.25f;
            const size_t exchanges = device::WriteSequence(inputClass, true).size();
            const double floorMs = exchanges * link.Timing().preWritePause * 1000.0;
            Figures ratios;
            for (int i = 0; i < runs; ++i) {
                const auto start = Clock::now();
                if (device::RunWriteSequence(link, s, true) != device::WriteOutcome::Complete)
                    return 1;
                ratios.add(Ms(Clock::now() - start) / floorMs);
            }
            std::printf("%-14s %-12s %2zu exchanges, floor %.0f ms: %d writes, ratio median %.4f, worst %.4f\n",
                        mode.name, names[inputClass], exchanges, floorMs, runs, ratios.median(), ratios.worst());
        }
    }
    return 0;
}
