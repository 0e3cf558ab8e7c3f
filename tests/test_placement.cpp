// SPDX-License-Identifier: MIT
// Where the main window and its dialogs appear on a real screen: centred
// on a first start, where it stood last only if that is on a screen, and
// every dialog owned by the window and over its middle.
#include "support/WindowFixture.h"

#include "shell/runtime/PopupDialogs.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/WindowState.h"

#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtTest>

#include <algorithm>

#include <memory>

using namespace shell::runtime;
using namespace shell::window;
using testing::mainWindow;

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void remember(const QPoint &position, const QSize &size = QSize(434, 606))
{
    QSettings file(QString::fromStdString(WindowStateFile()), QSettings::IniFormat);
    file.setValue("MainWindow/position", position);
    file.setValue("MainWindow/size", size);
}

void showPlaced()
{
    PlaceMainWindow(testing::panels().mainPanel);
    QVERIFY(testing::showMainWindow());
}

// Within about a title bar's height: the window manager's frame is a guess
// until a window is shown (Qt's own placement of a message box guesses too).
void verifyNear(const QPoint &actual, const QPoint &expected, int tolerance = 30)
{
    QVERIFY2(
        (actual - expected).manhattanLength() <= tolerance,
        qPrintable(QString("at %1,%2, not %3,%4").arg(actual.x()).arg(actual.y()).arg(expected.x()).arg(expected.y())));
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName() == "xcb"); }
    void init()
    {
        QVERIFY(testing::loadWindow());
        QFile::remove(QString::fromStdString(WindowStateFile()));
    }
    void cleanup() { testing::closeWindow(); }

    void firstStartCentred()
    {
        showPlaced();
        verifyNear(mainWindow()->frameGeometry().center(), screenArea().center());
    }

    // The suite runs on a laptop screen and on a large one at scale 2, where
    // a place kept at scale 1 reaches past the edges.
    void rememberedPosition_data()
    {
        QTest::addColumn<QPoint>("remembered");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("used");
        const QRect screen = screenArea();
        const QSize normal(434, 606);
        QTest::newRow("on the screen") << QPoint(20, 10) << QSize(300, 300) << true;
        QTest::newRow("top left, drawn size") << QPoint(120, 60) << normal << true;
        QTest::newRow("past the right and bottom edges") << screen.bottomRight() - QPoint(400, 100) << normal << true;
        QTest::newRow("taller than the screen") << QPoint(0, 0) << QSize(900, 1500) << true;
        QTest::newRow("right of every screen") << QPoint(1500, 100) << normal << false;
        QTest::newRow("left of every screen") << QPoint(-900, 100) << normal << false;
        QTest::newRow("above the screen") << QPoint(100, -700) << normal << false;
        QTest::newRow("below the screen") << QPoint(100, 900) << normal << false;
    }
    void rememberedPosition()
    {
        QFETCH(QPoint, remembered);
        QFETCH(QSize, size);
        QFETCH(bool, used);
        remember(remembered, size);
        showPlaced();
        const QRect screen = screenArea();
        const QRect frame = mainWindow()->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QString("window %1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        for (const char *name : {"MAIN_STATUS", "MAIN_DONE"}) {
            const QWidget *w = mainWindow()->findChild<QWidget *>(name);
            QVERIFY2(screen.contains(QRect(w->mapToGlobal(QPoint()), w->size())), name);
        }
        if (!used)
            verifyNear(frame.center(), screen.center());
        else if (screen.contains(QRect(remembered, frame.size() + QSize(0, 30))))
            QCOMPARE(mainWindow()->pos(), remembered); // where it was, if it was whole there
        else                                           // moved only as far as it must be
            QVERIFY(frame.right() == screen.right() || frame.bottom() == screen.bottom() ||
                    frame.left() == screen.left() || frame.top() == screen.top());
    }

    // What one run saves, the next one uses.
    void positionKeptBetweenRuns()
    {
        showPlaced();
        // A place where the whole window fits, title bar and all.
        const QSize room = screenArea().size() - mainWindow()->frameGeometry().size() - QSize(0, 30);
        // A window as tall as the screen (scale 2) has no room to move down:
        // then only its x coordinate shows the place came back.
        const QPoint place = screenArea().topLeft() + QPoint(std::clamp(200, 0, std::max(0, room.width())),
                                                             std::clamp(90, 0, std::max(0, room.height())));
        mainWindow()->move(place);
        QTRY_COMPARE(mainWindow()->pos(), place);
        SaveWindowPosition(testing::panels().mainPanel);
        testing::closeWindow();
        QVERIFY(testing::loadWindow());
        showPlaced();
        QCOMPARE(mainWindow()->pos(), place);
    }

    void dialogsOverTheWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("password dialog") << -1;
        QTest::newRow("message") << int(PopupCall::Message);
        QTest::newRow("confirmation") << int(PopupCall::Confirm);
    }
    void dialogsOverTheWindow()
    {
        QFETCH(int, kind);
        remember(QPoint(60, 40)); // off the screen's middle, so that centred on it would not pass
        showPlaced();
        std::unique_ptr<QWidget> box;
        QWidget *dialog = nullptr;
        int panel = 0;
        if (kind < 0) {
            panel = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
            QVERIFY(panel > 0);
            InstallPopup(panel);
            dialog = detail::panelWidget(panel);
        } else {
            box.reset(NewPopupBox({PopupCall::Kind(kind), "Warning", "Sure?", nullptr, false, {}}));
            box->show();
            dialog = box.get();
        }
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowHandle()->transientParent(), mainWindow()->windowHandle());
        QVERIFY(mainWindow()->frameGeometry().contains(dialog->frameGeometry()));
        verifyNear(dialog->frameGeometry().center(), mainWindow()->frameGeometry().center(), 60);
        if (panel > 0)
            DiscardPanel(panel);
        else
            dialog->hide();
    }
};

QTEST_MAIN(PlacementTest)
#include "test_placement.moc"
