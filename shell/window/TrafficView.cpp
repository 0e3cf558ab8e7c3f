// SPDX-License-Identifier: MIT
#include "TrafficView.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"
#include "shell/runtime/RuntimeRegistry.h"

#include "comms/TrafficLines.h"

#include <QPlainTextEdit>

#include <memory>

using namespace shell::runtime;

namespace shell::window {

namespace {

// Listens to the link while the window is open.  Lines are added at the
// end, so the user's selection and scroll position stay where they are
// (the box follows new lines while it is scrolled to its end).
class TrafficView final : public comms::LinkObserver {
public:
    TrafficView(comms::Link &link, int panel) : link_(link), panel_(panel) { link_.AddObserver(*this); }
    ~TrafficView() override { link_.RemoveObserver(*this); }
    TrafficView(const TrafficView &) = delete;
    TrafficView &operator=(const TrafficView &) = delete;

    int panel() const { return panel_; }

    void sent(const std::string &port, const char *bytes, int length, bool complete) override
    {
        show(comms::SentLine(port, bytes, length, complete));
    }
    void received(const std::string &port, const unsigned char *body, int length) override
    {
        show(comms::ReceivedLine(port, body, length));
    }
    void failed(const std::string &port, comms::PortError code) override { show(comms::FailedLine(port, code)); }

private:
    void show(const std::string &line)
    {
        if (auto *box = qobject_cast<QPlainTextEdit *>(detail::controlWidget(panel_, TRAFFIC_TEXT)))
            box->appendPlainText(QString::fromStdString(line));
    }

    comms::Link &link_;
    const int panel_;
};

const TrafficView *viewOf(const device::MeterConnection &c)
{
    return static_cast<const TrafficView *>(c.trafficView.get());
}

} // namespace

int TrafficPanel(const device::MeterConnection &connection)
{
    return connection.trafficView ? viewOf(connection)->panel() : 0;
}

int TrafficShow(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    Session &s = SessionOf(callbackData);
    if (!s.connection.trafficView) {
        const int panel = LoadPanel(0, kWindowFile, TRAFFIC_PANEL);
        if (panel < 0)
            return 0;
        s.connection.trafficView = std::make_unique<TrafficView>(s.connection.link, panel);
    }
    DisplayPanel(TrafficPanel(s.connection)); // brought to the front when it is open already
    return 0;
}

int TrafficClear(int panel, int, int event, void *, int, int)
{
    if (event == EVENT_COMMIT)
        ResetTextBox(panel, TRAFFIC_TEXT, {});
    return 0;
}

int TrafficClose(int, int, int event, void *callbackData, int, int)
{
    if (event != EVENT_COMMIT)
        return 0;
    Session &s = SessionOf(callbackData);
    const int panel = TrafficPanel(s.connection);
    s.connection.trafficView.reset();
    if (panel > 0)
        DiscardPanel(panel);
    return 0;
}

} // namespace shell::window
