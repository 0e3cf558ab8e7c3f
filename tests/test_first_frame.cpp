// The main window comes up as the intro goes, as the X server sees it:
// mapped, exposed and drawn, not merely shown as far as Qt knows.
#include "support/WindowFixture.h"

#include "gadget/window/Intro.h"
#include "shell/app/Startup.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ProgramState.h"

#include <QElapsedTimer>
#include <QWindow>
#include <QtTest>

using namespace shell::runtime;

using namespace shell::window;
using namespace shell::runtime;
using namespace shell::window;
using namespace shell::app;

namespace {

// Notes when the intro's window is taken off the screen and when the main
// window is first exposed by the X server and then painted.
class FrameWatch : public QObject {
public:
    QWidget *intro = nullptr;
    QElapsedTimer clock;
    qint64 introGone = -1, mainExposed = -1, mainPainted = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *main = detail::panelWidget(mainPanel);
        if (intro && watched == intro && event->type() == QEvent::Hide && introGone < 0)
            introGone = clock.elapsed();
        if (main && watched == main->windowHandle() && event->type() == QEvent::Expose && mainExposed < 0 &&
            main->windowHandle()->isExposed())
            mainExposed = clock.elapsed();
        if (main && watched == main && event->type() == QEvent::Paint && mainExposed >= 0 && mainPainted < 0)
            mainPainted = clock.elapsed();
        return false;
    }
};

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName() == "xcb"); }

    // No meter answers, the slowest start there is.
    void drawnAsTheIntroGoes()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
        QVERIFY(testing::loadWindow());
        testing::PopupRecorder popups;
        FrameWatch watch;
        qApp->installEventFilter(&watch);
        watch.clock.start();
        gadget::window::StartIntro(testing::session().intro, 1, [] { shell::app::FinishStartup(testing::session()); });
        watch.intro = detail::panelWidget(testing::session().intro.introPanel);
        QVERIFY(watch.intro);
        QTRY_VERIFY_WITH_TIMEOUT(watch.mainPainted >= 0, 15000);
        qApp->removeEventFilter(&watch);
        qInfo("intro gone at %lld ms, main window exposed at %lld ms, painted at %lld ms", watch.introGone,
              watch.mainExposed, watch.mainPainted);
        QVERIFY(watch.introGone >= 0);
        QVERIFY2(watch.mainPainted - watch.introGone <= 300,
                 qPrintable(QString("drawn %1 ms after the intro went").arg(watch.mainPainted - watch.introGone)));
        testing::closeWindow();
    }
};

QTEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
