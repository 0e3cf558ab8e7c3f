// SPDX-License-Identifier: MIT
// The main window comes up as the intro goes, as the X server sees it:
// mapped, exposed and drawn, not merely shown as far as Qt knows.
#include "support/FirstFrame.h"

#include <QtTest>

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == "xcb");
        testing::keepDetectionPauses();
    }

    // No meter answers, the slowest start there is.  How soon after the
    // intro the window is drawn is bench_first_frame's figure; what must
    // hold on any machine, however loaded, is that the X server has it on
    // the screen while start-up still waits for a meter, not after.
    void drawnAsTheIntroGoes()
    {
        const testing::FirstFrame frame = testing::measureFirstFrame();
        testing::closeWindow();
        qInfo("intro gone at %lld ms, main window exposed at %lld ms, painted at %lld ms, start-up done at %lld ms",
              frame.introGone, frame.mainExposed, frame.mainPainted, frame.startupDone);
        QVERIFY(frame.introGone >= 0);
        QVERIFY(frame.mainPainted >= 0);
        QVERIFY(frame.startupDone >= 0);
        QVERIFY2(frame.mainPainted < frame.startupDone,
                 qPrintable(QString("drawn at %1 ms, after start-up's wait for a meter ended at %2 ms")
                                .arg(frame.mainPainted)
                                .arg(frame.startupDone)));
    }
};

QTEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
