// SPDX-License-Identifier: MIT
// The window by keyboard alone, on a real X server: the shortcut keys, and
// Enter and Escape in the password dialog.
#include "support/WindowFixture.h"

#include "calibration/window/CalAccess.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace shell::runtime;

using namespace shell::window;

namespace {

// A top-level window matches only while it is visible, but a child matches even when hidden, on a
// page not shown for instance. The first match wins, and null means that no widget has the name.
QWidget *widgetNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return top;
        if (QWidget *w = top->findChild<QWidget *>(name))
            return w;
    }
    return nullptr;
}

// Shortcuts and focus need an active window. If the wait for the window system to activate this
// one runs out, Qt is told directly that it is active, so the tests don't hang on a window
// manager.
QWidget *shownMainWindow()
{
    DisplayPanel(testing::panels().mainPanel);
    QWidget *window = widgetNamed("MAIN_PANEL");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QApplication::setActiveWindow(window);
    return window;
}

// Pages count from 0. The result stays -1, which is no page, if the call writes nothing.
int activePage()
{
    int page = -1;
    GetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, &page);
    return page;
}

// Only a visible dialog counts as open, so one that is hidden and still waits for its deletion is
// taken as closed.
QWidget *passwordDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "PASSWORD_PANEL" && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

// QtTest runs init and cleanup around each data row, so every row starts with a newly loaded
// window and no page, focus or password carries over.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
        QVERIFY(testing::loadWindow());
    }
    void cleanup()
    {
        // The wrong-password row ends with its dialog still open. It is discarded here, by the
        // panel handle kept in the widget's property, before the main window closes.
        if (QWidget *dialog = passwordDialog()) {
            DiscardPanel(dialog->property("qs_panelHandle").toInt());
            // Deferred deletions wait for an event loop, and none runs between here and the
            // closing of the window, so they are carried out by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        testing::closeWindow();
    }

    void shortcutKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("fileDialog"); // the title of the file dialog it opens, if any
        // The number in Alt+digit counts from 1 and the page from 0: Alt+2 leads to page 1 and
        // Alt+5 to page 4.
        QTest::addColumn<int>("page");           // the page shown afterwards
        QTest::newRow("Ctrl+O loads") << int(Qt::Key_O) << int(Qt::ControlModifier) << "Load Configuration File" << 2;
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(Qt::ControlModifier) << "Save Configuration File" << 2;
        QTest::newRow("F1 shows help") << int(Qt::Key_F1) << 0 << "" << 4;
        QTest::newRow("Alt+2 shows the Input page") << int(Qt::Key_2) << int(Qt::AltModifier) << "" << 1;
        QTest::newRow("Alt+5 shows help") << int(Qt::Key_5) << int(Qt::AltModifier) << "" << 4;
        // Page 3 is where the test starts, so 3 here means that the key turned no page: page 0,
        // which Alt+1 would show, is dimmed.
        QTest::newRow("Alt+1 leaves the dimmed page shut") << int(Qt::Key_1) << int(Qt::AltModifier) << "" << 3;
    }
    void shortcutKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, fileDialog);
        QFETCH(int, page);
        testing::PopupRecorder popups;
        popups.confirmAnswer = 0;
        QWidget *window = shownMainWindow();
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 3); // away from the page the key leads to
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(activePage(), page);
        // Popups of other kinds are passed over. Comparing the whole list catches a file dialog
        // that opened twice as well as one that never came.
        QStringList titles;
        for (const PopupCall &call : popups.calls)
            if (call.kind == PopupCall::FileSelect)
                titles << QString::fromStdString(call.title);
        QCOMPARE(titles, fileDialog.isEmpty() ? QStringList() : QStringList{fileDialog});
    }

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is, a
    // ring's included, and pass the dimmed calibration page by.
    void ctrlTabTurnsPages_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("to");
        QTest::newRow("input type ring, forwards") << "INPUT_CLASS_RING" << 1 << false << 2;
        // Going back from 1 would give page 0, which is dimmed, so the turn goes on round the end
        // to 4.
        QTest::newRow("input type ring, backwards round the dimmed page") << "INPUT_CLASS_RING" << 1 << true << 4;
        QTest::newRow("port ring") << "PORT_COM" << 3 << false << 4;
        QTest::newRow("port ring, backwards") << "PORT_COM" << 3 << true << 2;
        QTest::newRow("number field") << "INPUT_ALARM_HIGH" << 1 << false << 2;
        // Forwards from 4 the count wraps to 0, is dimmed there too, and stops at 1.
        QTest::newRow("help text, round the end") << "HELP_TEXT" << 4 << false << 1;
    }
    void ctrlTabTurnsPages()
    {
        QFETCH(QString, focus);
        QFETCH(int, from);
        QFETCH(bool, back);
        QFETCH(int, to);
        shownMainWindow();
        // The page is turned before the focus is set, since a widget on a hidden page cannot take
        // the focus.
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, from);
        QWidget *w = widgetNamed(qPrintable(focus));
        QVERIFY(w);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier still set, so the backwards
        // case sends that and not Key_Tab.
        if (back)
            QTest::keyClick(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(activePage(), to);
    }

    // F5 reads from the meter as the button does, from the page the button
    // is on, whatever page was shown.
    void f5ReadsFromTheMeter()
    {
        testing::PopupRecorder popups;
        QWidget *window = shownMainWindow();
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 2);
        QTest::keyClick(window, Qt::Key_F5);
        QCOMPARE(activePage(), 1);
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
    }

    void ctrlQIsDone()
    {
        testing::PopupRecorder popups;
        QWidget *window = shownMainWindow();
        // Quitting the application ends the event loops running in its thread with code 0, so this
        // local loop stands in for the program's own.
        QEventLoop loop;
        // The key is sent from a timer so that it arrives once the loop runs; a quit before exec
        // would have no loop to end.
        QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
        // If the key does nothing, the loop ends after 3 seconds with 7, and the comparison fails
        // where the test would otherwise hang.
        QTimer::singleShot(3000, &loop, [&loop] { loop.exit(7); });
        QCOMPARE(loop.exec(), 0); // the program quit, as Done quits it
    }

    void passwordDialogKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("dialogStays");
        QTest::addColumn<bool>("pageOpen");
        QTest::addColumn<QString>("message");
        QTest::newRow("Enter, right password") << "plinth" << int(Qt::Key_Return) << false << true << "";
        QTest::newRow("Enter, wrong password")
            << "plinto" << int(Qt::Key_Return) << true << false << "Wrong password. Type it again.";
        // The right password is typed here as well, which shows that Escape drops it and leaves
        // the page shut.
        QTest::newRow("Escape") << "plinth" << int(Qt::Key_Escape) << false << false << "";
    }
    void passwordDialogKeys()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, dialogStays);
        QFETCH(bool, pageOpen);
        QFETCH(QString, message);
        testing::session().connection.meter.deviceModel = 1; // a meter was found before
        shownMainWindow();
        SetCtrlVal(testing::panels().portPage, PORT_CAL_ENABLE, 1);
        // The check box callback is called directly with a commit event, after the box was set. It
        // must return with the dialog open, as the next lines look for the dialog and type into
        // it.
        calibration::window::CalCheck(testing::panels().portPage, PORT_CAL_ENABLE, EVENT_COMMIT, &testing::session(), 0,
                                      0);
        QWidget *dialog = passwordDialog();
        QVERIFY(dialog);
        auto *entry = dialog->findChild<QLineEdit *>("PASSWORD_TEXT");
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key(key));
        // A dialog that closed by deferred deletion is really gone after this, before the test
        // looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(passwordDialog() != nullptr, dialogStays);
        int dimmed = -1;
        GetTabPageAttribute(testing::panels().mainPanel, MAIN_TAB, 0, ATTR_DIMMED, &dimmed);
        // Page 0 is the one the password opens, and it is open when its dimmed attribute reads 0.
        QCOMPARE(dimmed == 0, pageOpen);
        if (dialogStays) {
            QVERIFY(entry->text().isEmpty()); // the refused text is not kept
            auto *line = dialog->findChild<QLabel *>("PASSWORD_MESSAGE");
            QVERIFY(line);
            QCOMPARE(line->text(), message);
            // The message must be shown and end above the dialog's lower edge, so a dialog too
            // short for its text fails.
            QVERIFY(line->isVisible() && line->geometry().bottom() < dialog->height());
        }
    }
};

// This main creates a QApplication, which the widgets need.
QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
