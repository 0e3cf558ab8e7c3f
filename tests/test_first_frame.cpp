// The main window comes up as the intro goes, as the X server sees it:
// mapped, exposed and drawn, not merely shown as far as Qt knows.
#include "support/FirstFrame.h"

#include <QtTest>

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName() == "xcb"); }

    // No meter answers, the slowest start there is.
    void drawnAsTheIntroGoes()
    {
        const testing::FirstFrame frame = testing::measureFirstFrame();
        testing::closeWindow();
        qInfo("intro gone at %lld ms, main window exposed at %lld ms, painted at %lld ms", frame.introGone,
              frame.mainExposed, frame.mainPainted);
        QVERIFY(frame.introGone >= 0);
        QVERIFY(frame.mainPainted >= 0);
        QVERIFY2(frame.drawnAfterIntro() <= 300,
                 qPrintable(QString("drawn %1 ms after the intro went").arg(frame.drawnAfterIntro())));
    }
};

QTEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
