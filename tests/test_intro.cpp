// SPDX-License-Identifier: MIT
// The intro (animation, timer, sound switch) and the scrolling banner.
#include "support/WindowFixture.h"

#include "gadget/window/Banner.h"
#include "gadget/window/Intro.h"
#include "gadget/window/Sound.h"
#include "shell/ResourceFiles.h"
#include "shell/app/Startup.h"
#include "shell/runtime/AnimationControl.h"
#include "shell/runtime/CallbackDepth.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

// The value starts at 0, so the window counts as hidden unless the library reports exactly 1.
bool mainWindowShown()
{
    int visible = 0;
    GetPanelAttribute(testing::panels().mainPanel, ATTR_VISIBLE, &visible);
    return visible == 1;
}

// Reads the left edge of the banner's text from the control itself, not from bannerPosition. The
// two can differ: right after CreateBanner the control stands at 50 while bannerPosition may still
// be 0.
int bannerLeft()
{
    int left = 0;
    GetCtrlAttribute(testing::session().banner.bannerPanel, testing::session().banner.bannerTextControl, ATTR_LEFT,
                     &left);
    return left;
}

// Calls the intro's timer callback directly, with the session as callback data, so a test can
// count ticks without waiting for real time. Disable INTRO_TIMER first, or real ticks will mix
// with these.
void tick()
{
    gadget::window::IntroTimer(testing::session().intro.introPanel, INTRO_TIMER, EVENT_TIMER_TICK, &testing::session(),
                               0, 0);
}

} // namespace

// QtTest runs each private slot as a test, with init() before it and cleanup() after it. The tests
// share one session, so whatever a test changes there must be put back by these two or by the test
// itself.
class IntroTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port"); // start-up ends quickly
        // The countdown and the panel handle live in the shared session, and an earlier test may
        // have used them up. The tick counts below rely on starting from 10.
        testing::session().intro.introTicksLeft = 10;
        testing::session().intro.introPanel = 0;
        QVERIFY(testing::loadWindow());
    }
    void cleanup()
    {
        // A handle of 0 means no intro is open. Tests that stop before the intro has ended leave a
        // panel behind, which must go before the window is closed.
        if (testing::session().intro.introPanel)
            DiscardPanel(testing::session().intro.introPanel);
        testing::session().intro.introPanel = 0;
        // Undoes the override from noAnimationFileStillBringsTheWindow, even when that test fails
        // halfway. Otherwise later tests would look for their files in a deleted folder.
        qunsetenv("QUILLSPAN_DATA_DIR");
        testing::closeWindow();
    }

    // The real timer: the intro plays, then the main window comes up.
    void introThenMainWindow()
    {
        testing::PopupRecorder popups;
        // The lambda is what the intro runs when it is over; here it finishes start-up, which
        // shows the main window. The 1 keeps the sound off, as theSoundSwitch checks.
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        QVERIFY(testing::session().intro.introPanel > 0);
        int visible = 0;
        GetPanelAttribute(testing::session().intro.introPanel, ATTR_VISIBLE, &visible);
        QCOMPARE(visible, 1);
        QVERIFY(!mainWindowShown());
        double delay = 0, once = 0;
        AnimateCtrl_GetAttribute(testing::session().intro.introPanel, INTRO_ANIMATION, ATTR_ANIMATE_DELAY, &delay);
        AnimateCtrl_GetAttribute(testing::session().intro.introPanel, INTRO_ANIMATION, ATTR_ANIMATE_PLAY_ONCE, &once);
        // 1 / 16 = 0.0625 s, which rounds to 0.063.
        QCOMPARE(delay, 0.063); // 16 frames a second, to the millisecond
        QCOMPARE(once, 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 15000);
        QCOMPARE(testing::session().intro.introPanel, 0);
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
    }

    // With the countdown at 10, ten ticks leave the intro standing and the eleventh removes it and
    // finishes start-up within the same call, so the results can be checked without waiting.
    void elevenTicksEndTheIntro()
    {
        testing::PopupRecorder popups;
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        SetCtrlAttribute(testing::session().intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 0); // the test ticks
        for (int i = 0; i < 10; ++i)
            tick();
        QVERIFY(testing::session().intro.introPanel != 0);
        QVERIFY(!mainWindowShown());
        tick();
        QCOMPARE(testing::session().intro.introPanel, 0);
        QVERIFY(mainWindowShown());
        QVERIFY(testing::session().banner.bannerPanel > 0);
    }

    // Closing the intro's window only hides it: the main window still comes.
    void closingTheIntroWindow()
    {
        testing::PopupRecorder popups;
        // With the main window still hidden, closing the intro would close the last visible window
        // and could end the application. The last check expects the setting to be true again once
        // the main window is up.
        QApplication::setQuitOnLastWindowClosed(false);
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "INTRO_PANEL" && top->isVisible())
                top->close();
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 15000);
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

    // Panel 0 stands for no intro: such a tick must neither use up the countdown nor finish
    // start-up.
    void aTickWithoutAnIntroChangesNothing()
    {
        gadget::window::IntroTimer(0, INTRO_TIMER, EVENT_TIMER_TICK, &testing::session(), 0, 0);
        QCOMPARE(int(testing::session().intro.introTicksLeft), 10);
        QVERIFY(!mainWindowShown());
    }

    void theSoundSwitch()
    {
        const gadget::SoundPlayer &sound = *testing::session().intro.sound;
        // The player belongs to the shared session, so the test compares with the count found here
        // instead of assuming 0.
        const int before = sound.started();
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        QCOMPARE(sound.started(), before);
        // Removes the first intro before the second start stores a new handle in introPanel;
        // cleanup() can discard only the handle it finds there.
        DiscardPanel(testing::session().intro.introPanel);
        gadget::window::StartIntro(testing::session().intro, 0, [] { shell::app::FinishStartup(testing::session()); });
        QCOMPARE(sound.started(), before + 1); // silent without a sound device
        testing::session().intro.sound->stop();
    }

    void framesPlayOnceAndHoldTheLast()
    {
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        // Keeps the intro from ending during the waits below, which would take the frames away
        // with its panel.
        SetCtrlAttribute(testing::session().intro.introPanel, INTRO_TIMER, ATTR_ENABLED, 0);
        QStackedWidget *frames = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *f = top->findChild<QStackedWidget *>("INTRO_ANIMATION"))
                frames = f;
        // With a single frame, the first would also be the last and the next check would prove
        // nothing.
        QVERIFY(frames && frames->count() > 1);
        QTRY_COMPARE_WITH_TIMEOUT(frames->currentIndex(), frames->count() - 1, 5000);
        double running = 1;
        // The comma expression reads the attribute afresh on each poll, then tests it. The outer
        // parentheses keep its commas from splitting the macro's arguments.
        QTRY_VERIFY_WITH_TIMEOUT((AnimateCtrl_GetAttribute(testing::session().intro.introPanel, INTRO_ANIMATION,
                                                           ATTR_ANIMATE_RUNNING, &running),
                                  running == 0),
                                 1000);
        // Only the animation's own timer turns the frames, and it has stopped
        // on the last one: no later tick can come to show another.
        QCOMPARE(frames->currentIndex(), frames->count() - 1);
    }

    void noAnimationFileStillBringsTheWindow()
    {
        QTemporaryDir onlyWindow;
        // The copy comes before the variable is set, so the lookup still searches the usual place.
        // The folder then holds the window file but no animation.
        QVERIFY(QFile::copy(QString::fromStdString(FindResourceFile(kWindowFile)), onlyWindow.filePath(kWindowFile)));
        qputenv("QUILLSPAN_DATA_DIR", onlyWindow.path().toLocal8Bit());
        testing::PopupRecorder popups;
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        // No panel is left once StartIntro returns, yet the completion lambda must still run and
        // bring up the main window.
        QCOMPARE(testing::session().intro.introPanel, 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 10000);
    }

    void bannerScrollsAndWraps()
    {
        testing::session().banner.bannerPosition = 0;
        gadget::window::CreateBanner(testing::session().banner, testing::panels().mainPanel, "1.11");
        // rfind with position 0 can match only at the start, so this is a prefix test.
        QCOMPARE(testing::session().banner.bannerText.rfind("Quillspan\u2122  Version 1.11  -  ", 0), size_t(0));
        int value = 0;
        GetPanelAttribute(testing::session().banner.bannerPanel, ATTR_WIDTH, &value);
        QCOMPARE(value, 430);
        GetPanelAttribute(testing::session().banner.bannerPanel, ATTR_HEIGHT, &value);
        QCOMPARE(value, 25);
        GetPanelAttribute(testing::session().banner.bannerPanel, ATTR_LEFT, &value);
        QCOMPARE(value, 2);
        QCOMPARE(bannerLeft(), 50);
        GetCtrlAttribute(testing::session().banner.bannerPanel, testing::session().banner.bannerTextControl, ATTR_TOP,
                         &value);
        QCOMPARE(value, 5);
        GetCtrlAttribute(testing::session().banner.bannerPanel, testing::session().banner.bannerTextControl,
                         ATTR_TEXT_COLOR, &value);
        QCOMPARE(value, VAL_WHITE);
        QVERIFY(testing::session().banner.bannerTextWidth > 100);

        gadget::window::MainCallback(0, 0, EVENT_COMMIT, &testing::session().banner, 0, 0); // not an idle event
        QCOMPARE(bannerLeft(), 50);
        gadget::window::MainCallback(0, 0, EVENT_IDLE, &testing::session().banner, 0, 0);
        // The step works from bannerPosition, not from where the control stands: 0 becomes -1, and
        // the text jumps there from 50.
        QCOMPARE(bannerLeft(), -1);
        // Puts the text two steps before the wrap. With a width of 1000, the position goes from
        // -998 to -999, and the next step returns to 400 instead of reaching -1000.
        testing::session().banner.bannerPosition = -testing::session().banner.bannerTextWidth + 2;
        gadget::window::MainCallback(0, 0, EVENT_IDLE, &testing::session().banner, 0, 0);
        QCOMPARE(bannerLeft(), -testing::session().banner.bannerTextWidth + 1);
        gadget::window::MainCallback(0, 0, EVENT_IDLE, &testing::session().banner, 0, 0);
        QCOMPARE(bannerLeft(), 400);
        QCOMPARE(gadget::window::NextBannerPosition(400, 1000), 399);
    }

    // Idle events flow while the loop is idle and stop while a callback runs.
    void idleEventsOnlyWhenIdle()
    {
        testing::session().banner.bannerPosition = 0;
        gadget::window::CreateBanner(testing::session().banner, testing::panels().mainPanel, "1.11");
        const int start = bannerLeft();
        // The test never calls MainCallback itself; the waiting macro runs the event loop, and the
        // idle events move the text.
        QTRY_VERIFY_WITH_TIMEOUT(bannerLeft() <= start - 3, 2000);
        {
            // Lives until the end of this block, so the loop counts as inside a callback while the
            // events below are processed.
            detail::InCallback busy; // as during an exchange that lets events run
            const int held = bannerLeft();
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 200)
                ProcessSystemEvents();
            QCOMPARE(bannerLeft(), held);
        }
        // Detaches the idle callback, so that no idle event moves the banner while the window is
        // being closed.
        InstallMainCallback(nullptr, nullptr, 0);
    }
};

// Supplies main() and the application object. The moc file below is included because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(IntroTest)
#include "test_intro.moc"
