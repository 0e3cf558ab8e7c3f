// SPDX-License-Identifier: MIT
// What the window does while a procedure waits for the meter on a pty: it
// keeps painting, drops what the user does meanwhile, shows each status
// text at once, and comes up drawn before detection's first pause ends.
#include "support/WindowFixture.h"

#include "device/DetectionPauses.h"
#include "device/window/Detection.h"
#include "gadget/window/Banner.h"
#include "gadget/window/Intro.h"
#include "shell/app/Startup.h"
#include "shell/runtime/CallbackDepth.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

template <class T> T *child(const char *name)
{
    QWidget *window = topLevel("MAIN_PANEL");
    return window ? window->findChild<T *>(name) : nullptr;
}

// Counts the paints of one widget and remembers what `note` said at each.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *w, std::function<std::string()> note = {}) : note_(std::move(note))
    {
        w->installEventFilter(this);
    }
    int paints = 0;
    std::vector<std::string> notes;
    std::vector<std::chrono::steady_clock::time_point> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            times.push_back(std::chrono::steady_clock::now());
            if (note_)
                notes.push_back(note_());
        }
        return false;
    }

private:
    std::function<std::string()> note_;
};

void postClick(QWidget *target, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget *target, Qt::Key key)
{
    target->setFocus();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(target, new QKeyEvent(type, key, Qt::NoModifier, " "));
}

// Returns once every event posted before the call has been delivered, and
// what a queued call among them posted in turn: the thread's posted events
// come in order, so a marker posted last comes after them, and a second
// marker posted by the first after what they posted.
void deliverQueuedEvents()
{
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp,
        [&reached] {
            QMetaObject::invokeMethod(
                qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(reached);
}

int bannerLeft()
{
    int left = 0;
    GetCtrlAttribute(testing::session().banner.bannerPanel, testing::session().banner.bannerTextControl, ATTR_LEFT,
                     &left);
    return left;
}

} // namespace

class WaitsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;
    // What the meter's thread does once a command has come: the program is
    // then in the read that waits for the reply.
    std::function<void()> onCommand_;

    // A meter on a pty as port 1, silent when asked, and the window shown.
    void start(bool silent)
    {
        sim::Options options;
        options.onCommand = [this](const std::string &) {
            if (onCommand_)
                onCommand_();
        };
        meter_ = std::make_unique<sim::MeterSimulator>(options);
        QVERIFY(meter_->start());
        if (silent)
            meter_->setFault(sim::Fault::NoReply);
        qputenv("QUILLSPAN_COM1", QByteArray::fromStdString(meter_->devicePath()));
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), 0);
        testing::session().connection.link.Timing().readTimeout = 1.0;
        DisplayPanel(testing::panels().mainPanel);
        QVERIFY(QTest::qWaitForWindowExposed(topLevel("MAIN_PANEL")));
    }

private slots:
    void cleanup()
    {
        onCommand_ = {};
        InstallMainCallback(nullptr, nullptr, 0);
        testing::closeWindow();
        meter_.reset();
    }

    // The status line paints a new text before ShowStatus returns: it is on
    // the screen even when the program then runs without handling events.
    void statusTextOnTheScreenAtOnce()
    {
        start(false);
        auto *status = child<QLabel>("MAIN_STATUS");
        QVERIFY(status);
        ShowStatus(testing::panels(), "", STATUS_PLAIN);
        QWidget *window = topLevel("MAIN_PANEL");
        const QRect area(status->mapTo(window, QPoint()), status->size());
        const QImage before = window->screen()->grabWindow(window->winId()).toImage().copy(area);
        PaintLog log(status, [status] { return status->text().toStdString(); });

        ShowStatus(testing::panels(), "Found QX-2700 (Panel Mount) version 6.50", STATUS_PLAIN);
        QCOMPARE(log.notes, std::vector<std::string>{"Found QX-2700 (Panel Mount) version 6.50"});
        std::this_thread::sleep_for(std::chrono::milliseconds(60)); // busy, no events
        const QImage after = window->screen()->grabWindow(window->winId()).toImage().copy(area);
        QVERIFY(after != before);
        QCOMPARE(after, status->grab().toImage().convertToFormat(after.format()));
    }

    // During detection with a silent meter (two pauses and a read that
    // times out) the window paints whenever it is asked to, while the
    // banner stands still: no idle event comes inside a callback.
    void windowPaintsWhileDetectionWaits()
    {
        start(true);
        testing::session().connection.detectionPauses = device::DetectionPauses{}; // painting in them is tested too
        testing::PopupRecorder popups;
        gadget::window::CreateBanner(testing::session().banner, testing::panels().mainPanel, "1.11");
        QWidget *window = topLevel("MAIN_PANEL");
        PaintLog log(window);
        QTimer exposer; // the window system asking for the window again
        QObject::connect(&exposer, &QTimer::timeout, window, [window] { window->update(); });
        exposer.start(20);
        const int bannerBefore = bannerLeft();
        std::atomic<std::chrono::steady_clock::time_point> commandAt{};
        onCommand_ = [&] { commandAt = std::chrono::steady_clock::now(); };
        const auto startedAt = std::chrono::steady_clock::now();
        {
            detail::InCallback running; // as when the start-up or a button runs it
            QCOMPARE(device::window::DetectDevice(testing::session()), 0);
        }
        exposer.stop();
        const auto readBegan = commandAt.load();
        QVERIFY(readBegan > startedAt);
        const auto inRead = std::count_if(log.times.begin(), log.times.end(), [&](auto t) { return t > readBegan; });
        const auto before = static_cast<long>(log.times.size()) - inRead;
        // 50 asked for in each second; a window that waited blocked paints none.
        QVERIFY2(inRead >= 10, qPrintable(QString("%1 paints in the 1 s read").arg(inRead)));
        QVERIFY2(before >= 15, qPrintable(QString("%1 paints in the 1.5 s of pauses").arg(before)));
        QCOMPARE(bannerLeft(), bannerBefore);
        QCOMPARE(popups.calls.size(), size_t(1));
    }

    // Input made while a read holds the lock is never delivered: not
    // during the wait, not after the lock ends.  Nor does a request of the
    // window system to close the window end it.
    void inputDuringAReadIsDropped_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("click on the locked page") << "clickLocked";
        QTest::newRow("key on the locked page") << "keyLocked";
        QTest::newRow("click on a tab") << "clickTab";
        QTest::newRow("close the window") << "close";
    }
    void inputDuringAReadIsDropped()
    {
        QFETCH(QString, action);
        start(true);
        testing::session().connection.link.Timing().readTimeout = 0.4; // the input comes at once
        testing::PopupRecorder popups;
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 3);
        auto *box = child<QCheckBox>("PORT_NO_SOUND");
        auto *tabs = child<QTabBar>("qt_tabwidget_tabbar");
        QWidget *window = topLevel("MAIN_PANEL");
        QVERIFY(box && tabs && box->isVisible());
        const bool checked = box->isChecked();
        const int sound = testing::session().options.noIntroSound;
        std::atomic<int> posted{0};
        onCommand_ = [&] {
            ++posted;
            if (action == "clickLocked")
                postClick(box, QPoint(6, box->height() / 2));
            else if (action == "keyLocked")
                QMetaObject::invokeMethod(
                    box, [box] { postKey(box, Qt::Key_Space); }, Qt::QueuedConnection);
            else if (action == "clickTab")
                postClick(tabs, tabs->tabRect(1).center());
            else
                QMetaObject::invokeMethod(
                    window, [window] { window->windowHandle()->close(); }, Qt::QueuedConnection);
        };
        QCOMPARE(device::window::DetectDevice(testing::session()), 0);
        deliverQueuedEvents();
        QCOMPARE(posted.load(), 1);
        QCOMPARE(popups.messages(), std::vector<std::string>{"Timeout: the meter did not answer in time."});

        QCOMPARE(box->isChecked(), checked);
        QCOMPARE(testing::session().options.noIntroSound, sound);
        int page = -1;
        GetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, &page);
        QCOMPARE(page, 3);
        QVERIFY(window->isVisible());
        QVERIFY(!testing::inputLocked(testing::panels().portPage));
    }

    // A click made while an operation holds its lock but is busy, not
    // waiting, is dropped when the lock ends rather than delivered then.
    void clickQueuedUnderALockIsDroppedAtUnlock()
    {
        start(false);
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 3);
        auto *box = child<QCheckBox>("PORT_NO_SOUND");
        QVERIFY(box && box->isVisible());
        const bool checked = box->isChecked();
        SetInputMode(testing::panels().portPage, -1, 0);
        postClick(box, QPoint(6, box->height() / 2));
        SetInputMode(testing::panels().portPage, -1, 1);
        deliverQueuedEvents();
        QCOMPARE(box->isChecked(), checked);
        postClick(box, QPoint(6, box->height() / 2)); // unlocked, it is a click
        QTRY_COMPARE(box->isChecked(), !checked);
    }

    // A wait inside a callback starts no other callback: the intro timer's
    // ticks are lost and a deferred call runs only once the callback ends.
    void noCallbackStartsInsideAWait()
    {
        start(false);
        testing::session().intro.introTicksLeft = 10;
        gadget::window::StartIntro(testing::session().intro, 1, [] {
            shell::app::FinishStartup(testing::session());
        }); // its timer ticks every 0.2 s
        QVERIFY(testing::session().intro.introPanel > 0);
        static int deferredRuns = 0;
        deferredRuns = 0;
        {
            detail::InCallback running;
            PostDeferredCall([] { ++deferredRuns; });
            Delay(0.7);
            QCOMPARE(int(testing::session().intro.introTicksLeft), 10);
            QCOMPARE(deferredRuns, 0);
        }
        QTRY_COMPARE(deferredRuns, 1);
        QTRY_VERIFY(testing::session().intro.introTicksLeft < 10); // outside a callback it ticks
        SetCtrlAttribute(testing::session().intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 0);
        DiscardPanel(testing::session().intro.introPanel);
        testing::session().intro.introPanel = 0;
    }

    // When the intro goes, the main window is painted with its page before
    // detection's first pause ends (before "Detecting QX-2700..." is set).
    void mainWindowDrawnBeforeDetectionsFirstPauseEnds()
    {
        sim::Options options;
        meter_ = std::make_unique<sim::MeterSimulator>(options);
        QVERIFY(meter_->start());
        qputenv("QUILLSPAN_COM1", QByteArray::fromStdString(meter_->devicePath()));
        QVERIFY(testing::loadWindow());
        testing::session().connection.detectionPauses = device::DetectionPauses{}; // the first one is what is tested
        const std::string before = testing::statusText();
        testing::PopupRecorder popups;
        testing::session().intro.introTicksLeft = 10;
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        SetCtrlAttribute(testing::session().intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 0); // the test ticks
        QWidget *page = topLevel("MAIN_PANEL")->findChild<QWidget *>("INPUT_PAGE");
        QVERIFY(page);
        PaintLog pageLog(page, [] { return testing::statusText(); });
        auto *type = page->findChild<QWidget *>("INPUT_CLASS_RING");
        QVERIFY(type);
        PaintLog controlLog(type, [] { return testing::statusText(); });
        for (int i = 0; i < 11; ++i)
            gadget::window::IntroTimer(testing::session().intro.introPanel, INTRO_TIMER, EVENT_TIMER_TICK,
                                       &testing::session(), 0, 0);
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QVERIFY(!pageLog.notes.empty() && !controlLog.notes.empty());
        QCOMPARE(pageLog.notes.front(), before);
        QCOMPARE(controlLog.notes.front(), before);
    }
};

QTEST_MAIN(WaitsTest)
#include "test_waits.moc"
