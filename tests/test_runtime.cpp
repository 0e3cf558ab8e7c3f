// SPDX-License-Identifier: MIT
// The run-time layer on the real window definition: panels, rings, trees,
// text boxes, input locks and the popup seam.
#include "support/WindowFixture.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QCheckBox>
#include <QtTest>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

// Drives the run-time layer's calls against a freshly loaded window and reads each result back
// through the same layer. QtTest runs init before and cleanup after every test slot, so a test may
// change values, lists and locks without undoing them for the next. Init keeps the handles of the
// main panel and three pages in members, and the tests pass them with a control ID to name one
// control. Where a refusal should be logged, the expected warning is registered just before the
// call, because QtTest fails a test whose registered message never comes.
class RuntimeTest : public QObject {
    Q_OBJECT
    int main_ = 0;
    int input_ = 0;
    int port_ = 0;
    int cal_ = 0;

private slots:
    void init()
    {
        // A failed check returns from init at once, so the handles below are taken only from a
        // window that did load, and QtTest skips the test itself.
        QVERIFY(testing::loadWindow());
        main_ = testing::panels().mainPanel;
        input_ = testing::panels().inputPage;
        port_ = testing::panels().portPage;
        cal_ = testing::panels().calPage;
    }
    void cleanup() { testing::closeWindow(); }

    void loadPanelFailsCleanly()
    {
        QCOMPARE(LoadPanel(0, "no-such-file.ui", MAIN_PANEL), UIE_FILE);
        QCOMPARE(LoadPanel(0, kWindowFile, INPUT_ALARM_HIGH), UIE_NO_PANEL); // a control, not a panel
        // Every load is a fresh copy with a handle of its own.
        const int a = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        const int b = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        QVERIFY(a > 0 && b > 0 && a != b);
        // The text goes into the first copy only. The same control ID read through b must still
        // give an empty string, so the two loads share no control state.
        QCOMPARE(SetCtrlVal(a, PASSWORD_TEXT, "abc"), 0);
        std::string text;
        GetCtrlVal(b, PASSWORD_TEXT, &text);
        QCOMPARE(text, std::string());
        QCOMPARE(DiscardPanel(a), 0);
        // A discarded panel's handle is refused, and the layer says so.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^run-time layer: no panel \\d+ \\(asked for control \\d+ PASSWORD_TEXT\\)$"));
        // The control ID is still good here; only the panel handle is stale.
        QCOMPARE(SetCtrlVal(a, PASSWORD_TEXT, "x"), UIE_BAD_CONTROL);
        DiscardPanel(b);
    }

    void controlsBelongToTheirOwnPage()
    {
        float alarm = 0;
        QCOMPARE(GetCtrlVal(input_, INPUT_ALARM_HIGH, &alarm), 0);
        // The control exists, but on another panel. A lookup by control ID alone would find it, so
        // both the panel carrying the tab control and a sibling page must refuse it.
        for (int panel : {main_, port_}) {
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QString("^run-time layer: panel %1 holds no control \\d+ INPUT_ALARM_HIGH$").arg(panel)));
            QCOMPARE(GetCtrlVal(panel, INPUT_ALARM_HIGH, &alarm), UIE_BAD_CONTROL);
        }
        QCOMPARE(PanelOfControl(INPUT_ALARM_HIGH), input_);
        QCOMPARE(PanelOfControl(MAIN_DONE), main_);
    }

    void ringsCarryItemValues()
    {
        int baud = 0;
        QCOMPARE(GetCtrlVal(port_, PORT_BAUD, &baud), 0);
        QCOMPARE(baud, 9600);
        // On a ring, SetCtrlVal picks the item whose value matches; 19200 is an item value here,
        // not a position.
        QCOMPARE(SetCtrlVal(port_, PORT_BAUD, 19200), 0);
        GetCtrlVal(port_, PORT_BAUD, &baud);
        QCOMPARE(baud, 19200);
        // No item with that value: nothing changes, and the layer says so.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^run-time layer: SetCtrlVal refused a value or "
                                                              "attribute of panel \\d+ control \\d+ PORT_BAUD$"));
        QVERIFY(SetCtrlVal(port_, PORT_BAUD, 12345) < 0);
        GetCtrlVal(port_, PORT_BAUD, &baud);
        QCOMPARE(baud, 19200);
        // Items are appended with their values and deleted to the end.
        QCOMPARE(InsertListItem(input_, INPUT_DECIMAL_RING, -1, "x.xx", 2), 0);
        QCOMPARE(InsertListItem(input_, INPUT_DECIMAL_RING, -1, "x.xxx", 3), 0);
        int count = 0;
        GetNumListItems(input_, INPUT_DECIMAL_RING, &count);
        // Two items come from the window definition and two were appended above with position -1,
        // so the new ones sit at indexes 2 and 3.
        QCOMPARE(count, 4);
        QCOMPARE(SetCtrlIndex(input_, INPUT_DECIMAL_RING, 3), 0);
        int value = 0;
        GetCtrlVal(input_, INPUT_DECIMAL_RING, &value);
        QCOMPARE(value, 3);
        // A count of -1 deletes from index 2 to the end. Items 2 and 3 go, the selected one among
        // them, and 4 - 2 = 2 remain.
        QCOMPARE(DeleteListItem(input_, INPUT_DECIMAL_RING, 2, -1), 0);
        GetNumListItems(input_, INPUT_DECIMAL_RING, &count);
        QCOMPARE(count, 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^run-time layer: SetCtrlIndex refused an item index "
                                                              "of panel \\d+ control \\d+ INPUT_DECIMAL_RING$"));
        QVERIFY(SetCtrlIndex(input_, INPUT_DECIMAL_RING, 3) < 0); // no such item: unchanged
        int index = -1;
        GetCtrlIndex(input_, INPUT_DECIMAL_RING, &index);
        // Which item is selected after the deletion is left open; it only has to be one that
        // exists, 0 or 1. Starting index at -1 makes an unwritten result fail too.
        QVERIFY(index >= 0 && index < 2);
    }

    void treesHaveFlatIndexesTagsAndParents()
    {
        // Group heading first, its first unit right after it.
        int parent = 0;
        std::string tag;
        QCOMPARE(GetTreeItemParent(input_, INPUT_UNITS_TREE, 0, &parent), 0);
        // A parent of -1 marks a top-level item; the loop below uses the same sign to skip group
        // headings.
        QCOMPARE(parent, -1);
        GetTreeItemParent(input_, INPUT_UNITS_TREE, 1, &parent);
        QCOMPARE(parent, 0);
        GetTreeItemTag(input_, INPUT_UNITS_TREE, 0, &tag);
        QCOMPARE(tag, std::string());
        int count = 0;
        GetNumListItems(input_, INPUT_UNITS_TREE, &count);
        // Every unit's tag finds its own index again.
        for (int i = 0; i < count; ++i) {
            GetTreeItemParent(input_, INPUT_UNITS_TREE, i, &parent);
            if (parent < 0)
                continue;
            GetTreeItemTag(input_, INPUT_UNITS_TREE, i, &tag);
            int found = -1;
            QCOMPARE(GetTreeItemFromTag(input_, INPUT_UNITS_TREE, tag, &found), 0);
            // A lookup gives back one index, so two units sharing a tag would fail here for at
            // least one of them.
            QCOMPARE(found, i);
        }
        // The odd starting value shows that a failed lookup leaves the caller's variable alone.
        int untouched = 77;
        QVERIFY(GetTreeItemFromTag(input_, INPUT_UNITS_TREE, "256", &untouched) < 0);
        QCOMPARE(untouched, 77);
        std::string label;
        QVERIFY(GetLabelFromIndex(input_, INPUT_VRANGE_TREE, 2, &label) == 0);
        QCOMPARE(label, std::string("0 to 10 V"));
    }

    void treeItemLooksAndTheSelectedMark()
    {
        int v = 0;
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_BGCOLOR, &v);
        QCOMPARE(v, VAL_TRANSPARENT);
        SetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_BGCOLOR, VAL_DK_RED);
        SetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_COLOR, VAL_WHITE);
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_BGCOLOR, &v);
        QCOMPARE(v, VAL_DK_RED);
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_COLOR, &v);
        QCOMPARE(v, VAL_WHITE);
        // Transparent has to read back as itself after a real colour was set, not as the last
        // colour or a default one.
        SetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT);
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 1, ATTR_LABEL_BGCOLOR, &v);
        QCOMPARE(v, VAL_TRANSPARENT);

        // One marked item per tree; the active item moves on its own.
        SetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 2, ATTR_SELECTED, 1);
        SetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 3, ATTR_SELECTED, 1);
        // Nothing cleared item 2 directly: marking item 3 must have taken the mark off it.
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 2, ATTR_SELECTED, &v);
        QCOMPARE(v, 0);
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 3, ATTR_SELECTED, &v);
        QCOMPARE(v, 1);
        QCOMPARE(SetActiveTreeItem(input_, INPUT_TC_UNITS_TREE, 1), 0);
        int active = -1;
        // GetCtrlIndex reports the active item, now 1, while the mark read next is still on item
        // 3.
        GetCtrlIndex(input_, INPUT_TC_UNITS_TREE, &active);
        QCOMPARE(active, 1);
        GetTreeItemAttribute(input_, INPUT_TC_UNITS_TREE, 3, ATTR_SELECTED, &v);
        QCOMPARE(v, 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^run-time layer: SetActiveTreeItem refused an item "
                                                              "index of panel \\d+ control \\d+ INPUT_TC_UNITS_TREE$"));
        QVERIFY(SetActiveTreeItem(input_, INPUT_TC_UNITS_TREE, 99) < 0);
    }

    void deletingAnItemShiftsTheRest()
    {
        QCOMPARE(DeleteListItem(cal_, CAL_TC_POINTS, 1, 1), 0);
        int count = 0;
        GetNumListItems(cal_, CAL_TC_POINTS, &count);
        QCOMPARE(count, 2);
        std::string label;
        GetLabelFromIndex(cal_, CAL_TC_POINTS, 1, &label);
        // With item 1 gone, three items become two and the label from index 2 is now found at
        // index 1.
        QCOMPARE(label, std::string("High point"));
    }

    void textBoxLinesAppend()
    {
        QCOMPARE(ResetTextBox(testing::panels().configPage, CONFIG_SUMMARY, "Input Type = DC Voltage"), 0);
        InsertTextBoxLine(testing::panels().configPage, CONFIG_SUMMARY, -1, "Decimal Point = 1");
        int lines = 0;
        GetNumTextBoxLines(testing::panels().configPage, CONFIG_SUMMARY, &lines);
        QCOMPARE(lines, 2);
        std::string line;
        // Line indexes start at 0, so 1 is the appended second line.
        GetTextBoxLine(testing::panels().configPage, CONFIG_SUMMARY, 1, &line);
        QCOMPARE(line, std::string("Decimal Point = 1"));
        ResetTextBox(testing::panels().configPage, CONFIG_SUMMARY, "");
        InsertTextBoxLine(testing::panels().configPage, CONFIG_SUMMARY, -1, "only");
        GetNumTextBoxLines(testing::panels().configPage, CONFIG_SUMMARY, &lines);
        // The reset dropped both earlier lines, so only the newly inserted one counts.
        QCOMPARE(lines, 1);
    }

    // A locked page ignores the user but keeps its values and dimming; the
    // callback named in the window definition runs once the lock is gone.
    void inputLocksStopTheUserOnly()
    {
        DisplayPanel(main_);
        // The check box must be on the page in front, or the visibility check below fails before
        // any click is tried.
        SetActiveTabPage(main_, MAIN_TAB, 3);
        QCheckBox *box = nullptr;
        // The widget is found by object name, which matches its control name. The pointer stays
        // null if no window holds it, hence the null test before it is used.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *b = top->findChild<QCheckBox *>("PORT_NO_SOUND"))
                box = b;
        QVERIFY(box && box->isVisible());
        const QPoint onIndicator(6, box->height() / 2); // a check box takes clicks on its box and text only
        testing::session().options.noIntroSound = 0;

        // Control -1 means the whole page; 0 locks and 1 unlocks. Locks count: two locks make 2,
        // the first unlock leaves 1 and the page still locked, the second reaches 0 and frees it.
        SetInputMode(port_, -1, 0);
        SetInputMode(port_, -1, 0); // a nested operation locks it again
        QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        QCOMPARE(box->isChecked(), false);
        QCOMPARE(testing::session().options.noIntroSound, 0);
        SetInputMode(port_, -1, 1); // the inner one ends: still locked
        QVERIFY(testing::inputLocked(port_, PORT_NO_SOUND));
        QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        QCOMPARE(box->isChecked(), false);
        // The lock must not work by disabling the widget, which would dim it.
        QVERIFY(box->isEnabled());

        SetInputMode(port_, -1, 1);
        QVERIFY(!testing::inputLocked(port_, PORT_NO_SOUND));
        QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        QCOMPARE(box->isChecked(), true);
        QCOMPARE(testing::session().options.noIntroSound, 1); // SndCheck, bound by name
        // Naming one control locks that one alone; PORT_BAUD on the same page stays open.
        SetInputMode(port_, PORT_NO_SOUND, 0);
        QVERIFY(testing::inputLocked(port_, PORT_NO_SOUND));
        QVERIFY(!testing::inputLocked(port_, PORT_BAUD));
        SetInputMode(port_, PORT_NO_SOUND, 1);
    }

    void popupsGoThroughTheSeam()
    {
        // The recorder has to exist before the first popup call: it logs each call and supplies
        // the answer ConfirmPopup returns.
        testing::PopupRecorder popups;
        QCOMPARE(MessagePopup("ERROR", "text"), 0);
        popups.confirmAnswer = 1;
        QCOMPARE(ConfirmPopup("Set", "Sure?"), 1);
        popups.confirmAnswer = 0;
        QCOMPARE(ConfirmPopup("Set", "Sure?"), 0);
        // One message and two confirmations, kept in call order, so index 1 is the first
        // confirmation.
        QCOMPARE(popups.calls.size(), size_t(3));
        QCOMPARE(popups.calls[0].title, std::string("ERROR"));
        QCOMPARE(popups.calls[1].kind, PopupCall::Confirm);
    }
};

// Supplies main() with the application object that widgets need before any slot runs. The moc
// include after it is required because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
