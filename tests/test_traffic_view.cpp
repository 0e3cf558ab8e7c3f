// SPDX-License-Identifier: MIT
// The traffic window: each exchange with the meter shows as it happens, in
// the traffic log's lines, and can be selected and copied; once closed it
// hears nothing more.
#include "support/WindowFixture.h"

#include "device/window/StatusRead.h"
#include "files/UserData.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"
#include "shell/window/TrafficLogSwitch.h"
#include "shell/window/TrafficView.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

using namespace shell::runtime;
using namespace shell::window;

namespace {

void press(CtrlCallback callback, int panel, int control)
{
    callback(panel, control, EVENT_COMMIT, &testing::session(), 0, 0);
}

QPlainTextEdit *trafficBox()
{
    const int panel = TrafficPanel(testing::session().connection);
    return panel > 0 ? qobject_cast<QPlainTextEdit *>(detail::controlWidget(panel, TRAFFIC_TEXT)) : nullptr;
}

QStringList shownLines()
{
    QPlainTextEdit *box = trafficBox();
    return box && !box->document()->isEmpty() ? box->toPlainText().split('\n') : QStringList();
}

// What a reply's arrival finds in the window: the view listens before it.
class AtEachReply : public comms::LinkObserver {
public:
    void sent(const std::string &, const char *, int, bool) override {}
    void received(const std::string &, const unsigned char *, int) override { seen.push_back(shownLines()); }
    void failed(const std::string &, comms::PortError) override {}
    std::vector<QStringList> seen;
};

const QRegularExpression kLine(R"(^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}) (\S+) (sent|received|error) (.*)$)");

} // namespace

class TrafficViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

private slots:
    void init()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        QVERIFY(testing::loadWindow());
        OpenChosenPort(testing::session().connection, testing::session().options);
    }
    void cleanup()
    {
        if (TrafficPanel(testing::session().connection) > 0)
            press(TrafficClose, TrafficPanel(testing::session().connection), TRAFFIC_CLOSE);
        testing::session().options.logToFile = 0;
        ApplyTrafficLogSetting(testing::session().connection, testing::panels(),
                               testing::session().options.logToFile != 0);
        testing::closeWindow();
        meter_.reset();
    }

    // Each command and its reply, time-stamped, while the operation runs,
    // word for word as the traffic log writes them.
    void exchangeShowsAsItHappens()
    {
        testing::PopupRecorder popups;
        press(TrafficShow, testing::panels().portPage, PORT_TRAFFIC);
        QVERIFY(TrafficPanel(testing::session().connection) > 0);
        QVERIFY(detail::panelWidget(TrafficPanel(testing::session().connection))->isVisible());
        QVERIFY(shownLines().isEmpty());
        testing::session().options.logToFile = 1;
        ApplyTrafficLogSetting(testing::session().connection, testing::panels(),
                               testing::session().options.logToFile != 0);
        AtEachReply replies;
        testing::session().connection.link.AddObserver(replies);

        QVERIFY(device::window::ReadStatus(testing::session()));
        testing::session().connection.link.RemoveObserver(replies);

        const QStringList lines = shownLines();
        const std::vector<std::string> commands = meter_->received();
        QCOMPARE(lines.size(), qsizetype(2 * commands.size()));
        for (size_t i = 0; i < commands.size(); ++i) {
            const auto sent = kLine.match(lines[qsizetype(2 * i)]);
            const auto reply = kLine.match(lines[qsizetype(2 * i + 1)]);
            QVERIFY2(sent.hasMatch() && reply.hasMatch(), qPrintable(lines.join('\n')));
            QCOMPARE(sent.captured(2).toStdString(), testing::session().connection.link.PortName());
            QCOMPARE(sent.captured(3), QString("sent"));
            QCOMPARE(sent.captured(4).toStdString(), commands[i] + "\\r");
            QCOMPARE(reply.captured(3), QString("received"));
        }
        // As it happens: when a reply came in, the window showed it already.
        QCOMPARE(replies.seen.size(), commands.size());
        for (size_t i = 0; i < replies.seen.size(); ++i)
            QCOMPARE(replies.seen[i], lines.mid(0, qsizetype(2 * i + 2)));

        // The log file's last lines, time stamps aside.
        testing::session().connection.trafficLog->flush();
        QFile log(QString::fromStdString(files::UserDataPath(files::kTrafficLogName)));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList logged = QString::fromUtf8(log.readAll()).trimmed().split('\n');
        QVERIFY(logged.size() >= lines.size());
        const QStringList tail = logged.mid(logged.size() - lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(tail[i].mid(24), lines[i].mid(24));
    }

    // Selected by keyboard and copied; Clear empties it; closed, the window
    // is gone and the link no longer reports to it.
    void copyClearAndClose()
    {
        testing::PopupRecorder popups;
        press(TrafficShow, testing::panels().portPage, PORT_TRAFFIC);
        QVERIFY(device::window::ReadStatus(testing::session()));
        QPlainTextEdit *box = trafficBox();
        QVERIFY(box && box->isReadOnly());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!box->toPlainText().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), box->toPlainText());

        press(TrafficShow, testing::panels().portPage, PORT_TRAFFIC); // open already: the same window
        QCOMPARE(trafficBox(), box);
        press(TrafficClear, TrafficPanel(testing::session().connection), TRAFFIC_CLEAR);
        QVERIFY(shownLines().isEmpty());

        const QPointer<QWidget> window = detail::panelWidget(TrafficPanel(testing::session().connection));
        press(TrafficClose, TrafficPanel(testing::session().connection), TRAFFIC_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TrafficPanel(testing::session().connection), 0);
        QVERIFY(!window);
        QVERIFY(device::window::ReadStatus(testing::session())); // nobody listening: no harm
        press(TrafficShow, testing::panels().portPage, PORT_TRAFFIC);
        QVERIFY(shownLines().isEmpty()); // a new window starts empty
    }
};

QTEST_MAIN(TrafficViewTest)
#include "test_traffic_view.moc"
