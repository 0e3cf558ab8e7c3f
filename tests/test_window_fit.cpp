// SPDX-License-Identifier: MIT
// The main window on a real screen at the scale the suite runs with
// (QT_SCALE_FACTOR), in the language of the locale: it opens at the size its
// pages need and fits the screen, follows a resize (the banner too), scrolls
// its pages when the screen is too small, and no text is cut with a larger
// font.
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"
#include "shell/Translations.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace shell::runtime;
using namespace shell::window;
using testing::mainWindow;

namespace {

QWidget *control(const char *name)
{
    return mainWindow()->findChild<QWidget *>(name);
}

// On the screen and not cut by the window's or a scrolling page's edge.
bool inView(const QWidget *w)
{
    if (!w || !w->isVisible())
        return false;
    const QRect onScreen(w->mapToGlobal(QPoint()), w->size());
    return w->screen()->geometry().contains(onScreen) && w->visibleRegion().boundingRect() == w->rect();
}

const char *const kAlwaysInView[] = {"INPUT_GET", "INPUT_SET", "MAIN_STATUS", "MAIN_DONE"};

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<shell::Translations> translations_;

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == "xcb");
        translations_ = std::make_unique<shell::Translations>(); // the locale's language, as start-up
    }
    void init() { QVERIFY(testing::startWithoutMeter()); }
    void cleanup()
    {
        QApplication::setFont(QFont());
        testing::closeWindow();
    }

    // As it comes up: the whole window on the screen, the meter buttons,
    // the status line and Done in view.
    void fitsTheScreen()
    {
        const QRect screen = mainWindow()->screen()->availableGeometry();
        QVERIFY2(screen.contains(mainWindow()->frameGeometry()),
                 qPrintable(QString("window %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(mainWindow()->x())
                                .arg(mainWindow()->y())
                                .arg(mainWindow()->width())
                                .arg(mainWindow()->height())
                                .arg(screen.width())
                                .arg(screen.height())));
        for (const char *name : kAlwaysInView)
            QVERIFY2(inView(control(name)), name);
    }

    // No page scrolls sideways on a screen with room for the window, in any
    // language; in English at scale 1 the window keeps the size it was
    // drawn for.
    void pagesShowWhole()
    {
        auto *tabs = static_cast<QTabWidget *>(control("MAIN_TAB"));
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setTabEnabled(page, true);
            tabs->setCurrentIndex(page);
            QTest::qWait(50); // the page laid out and its scroll bars shown or not
            for (auto *scroll : tabs->currentWidget()->findChildren<QScrollArea *>()) {
                QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                         qPrintable(QString("%1 scrolls sideways in a window %2 px wide")
                                        .arg(scroll->objectName())
                                        .arg(mainWindow()->width())));
            }
        }
        if (translations_->language().isEmpty() && mainWindow()->devicePixelRatio() == 1)
            QCOMPARE(mainWindow()->size(), QSize(434, 635));
    }

    // A long status text (a port error) keeps the window's size and the
    // fields where they are; the status line shows it cut short, and whole
    // as its tooltip and to screen readers.
    void longStatusKeepsTheWidth()
    {
        testing::PopupRecorder popups;
        QCoreApplication::processEvents();
        const QSize size = mainWindow()->size();
        const QWidget *field = control("INPUT_CLASS_RING");
        const QPoint fieldAt = field->mapTo(mainWindow(), QPoint());
        shell::window::ShowPortError(testing::panels(), "ERROR", comms::kPortAccessDenied);
        QTest::qWait(100); // any relayout done
        QCOMPARE(mainWindow()->size(), size);
        QCOMPARE(field->mapTo(mainWindow(), QPoint()), fieldAt);
        auto *status = static_cast<QLabel *>(control("MAIN_STATUS"));
        QCOMPARE(status->text().toStdString(), comms::PortErrorText(comms::kPortAccessDenied));
        const QPoint inside(5, status->height() / 2);
        QHelpEvent tip(QEvent::ToolTip, inside, status->mapToGlobal(inside));
        QApplication::sendEvent(status, &tip);
        QTRY_COMPARE(QToolTip::text(), status->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), status->text());
        for (const char *name : kAlwaysInView)
            QVERIFY2(inView(control(name)), name);
    }

    // Made larger, the pages, the status line and Done follow the edges.
    void followsAResize()
    {
        const QRect screen = mainWindow()->screen()->availableGeometry();
        mainWindow()->setGeometry(screen.adjusted(0, 0, -screen.width() / 8, -screen.height() / 8));
        QTRY_COMPARE(mainWindow()->size(), screen.adjusted(0, 0, -screen.width() / 8, -screen.height() / 8).size());
        QTRY_VERIFY(control("MAIN_TAB")->width() >= mainWindow()->width() - 10);
        const QWidget *done = control("MAIN_DONE");
        QVERIFY(qAbs(done->mapTo(mainWindow(), done->rect().bottomRight()).x() - mainWindow()->width()) <= 10);
        QVERIFY(qAbs(done->mapTo(mainWindow(), done->rect().bottomRight()).y() - mainWindow()->height()) <= 10);
        QVERIFY(control("INPUT_CLASS_RING")->width() > 114); // the fields grow with the page
        const QWidget *banner = detail::panelWidget(testing::session().banner.bannerPanel);
        QVERIFY(banner && banner->isVisible());
        QCOMPARE(banner->x(), 2);
        QCOMPARE(banner->width(), mainWindow()->width() - 4);
        for (const char *name : kAlwaysInView)
            QVERIFY2(inView(control(name)), name);
    }

    // Made smaller than the page needs, the page scrolls; the status line,
    // Done and the meter buttons stay in view.
    void scrollsWhenSmall()
    {
        mainWindow()->resize(mainWindow()->minimumSize());
        QTRY_COMPARE(mainWindow()->size(), mainWindow()->minimumSize());
        QVERIFY(mainWindow()->height() < 400);
        auto *scroll = control("INPUT_PAGE")->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(!inView(control("INPUT_LOW_ALARM_ON"))); // below the page's edge, to be scrolled to
        scroll->ensureWidgetVisible(control("INPUT_LOW_ALARM_ON"));
        QTRY_VERIFY(inView(control("INPUT_LOW_ALARM_ON")));
        for (const char *name : kAlwaysInView)
            QVERIFY2(inView(control(name)), name);
    }

    // With a desktop font larger than the one the window was drawn for, no
    // label, button or check box on any page cuts its text.
    void noTextCut()
    {
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.3);
        QApplication::setFont(larger);
        auto *tabs = static_cast<QTabWidget *>(control("MAIN_TAB"));
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setTabEnabled(page, true);
            tabs->setCurrentIndex(page);
            QTest::qWait(50);
            QCoreApplication::processEvents();
            for (QWidget *w : tabs->currentWidget()->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(w);
                const bool textual =
                    (label && !label->wordWrap() && !label->text().isEmpty()) || qobject_cast<QAbstractButton *>(w);
                if (textual && w->isVisible())
                    QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(QString("%1: %2 px for %3")
                                                                                 .arg(w->objectName())
                                                                                 .arg(w->width())
                                                                                 .arg(w->sizeHint().width())));
            }
        }
    }
};

QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"
