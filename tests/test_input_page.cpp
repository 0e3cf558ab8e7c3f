// SPDX-License-Identifier: MIT
// The Input page: its layout per input class, its small callbacks, the
// summary, and reading the settings from the simulated meter.
#include "support/WindowFixture.h"

#include "device/SettingsFields.h"
#include "device/WriteSequence.h"
#include "device/window/StatusRead.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/SummaryText.h"
#include "editor/window/FieldControls.h"
#include "editor/window/InputPage.h"
#include "editor/window/SettingsOnPage.h"
#include "editor/window/Summary.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PageReadNote.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"

#include <QTreeWidget>

#include <QtTest>
#include <set>

using namespace shell::runtime;

using namespace shell::window;

namespace {

// The flag starts at 0, so a call that stores nothing reads as not dimmed. This helper and the
// ones below look at the Input page alone; controls on other pages have to be asked for with their
// own panel.
bool dimmed(int control)
{
    int d = 0;
    GetCtrlAttribute(testing::panels().inputPage, control, ATTR_DIMMED, &d);
    return d == 1;
}
bool visible(int control)
{
    int v = 0;
    GetCtrlAttribute(testing::panels().inputPage, control, ATTR_VISIBLE, &v);
    return v == 1;
}
int count(int control)
{
    int n = 0;
    GetNumListItems(testing::panels().inputPage, control, &n);
    return n;
}
// Starts at -1, which is no item's index, so an answer that was never stored cannot pass for item
// 0.
int index(int control)
{
    int i = -1;
    GetCtrlIndex(testing::panels().inputPage, control, &i);
    return i;
}
double value(int control)
{
    double v = 0;
    GetCtrlVal(testing::panels().inputPage, control, &v);
    return v;
}
// Appends two items to the decimal ring, whose own two stand for 0 and 1 decimals, and so makes
// the four-item ring of a voltage or current page. Each value equals its index. Call it once per
// loaded window, since a second call would append two more.
void fourDecimalItems()
{
    InsertListItem(testing::panels().inputPage, INPUT_DECIMAL_RING, -1, "x.xx", 2);
    InsertListItem(testing::panels().inputPage, INPUT_DECIMAL_RING, -1, "x.xxx", 3);
}
// Calls a control's callback directly, with the session as its callback data, as if the user had
// committed a value. The caller sets the control first; another event can be passed to check that
// it is ignored.
int commit(CtrlCallback cb, int control, int event = EVENT_COMMIT)
{
    return cb(testing::panels().inputPage, control, event, &testing::session(), 0, 0);
}

} // namespace

// Each test works on a newly loaded window, so changes to controls, ring items or the session do
// not reach the next test. A simulated meter exists just in the tests that start one; the others
// work with the page as it was loaded.
class InputPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;

private slots:
    void init() { QVERIFY(testing::loadWindow()); }
    void cleanup()
    {
        // The window goes first, while the meter its session may still be connected to is alive.
        testing::closeWindow();
        meter_.reset();
    }

    // Each setting is one row of the field table and one of the page's, and
    // both agree with the write sequence: a class the table gives a field
    // sends it, and a control holds the field its row names.
    void eachFieldHasOneRow()
    {
        // Checks the two tables against each other and against the write sequence, for every input
        // class and both kinds of meter, and then sends values through the controls. A new setting
        // needs a row in both tables, at the place of its enum value.
        const auto &fields = device::FieldTable();
        const auto &controls = editor::window::FieldControls();
        QCOMPARE(controls.size(), fields.size());
        std::set<int> taken;
        for (size_t i = 0; i < fields.size(); ++i) {
            QCOMPARE(int(fields[i].field), int(i)); // a row is found by its place
            QCOMPARE(int(controls[i].field), int(i));
            // insert() reports false for a slot already taken, so two fields sharing one slot fail
            // here. With the count and the highest slot checked after the loop, this shows that
            // the slots run without a gap.
            QVERIFY(taken.insert(fields[i].slot).second);
            // A write's command for exactly the classes that carry the field.
            for (int c = 0; c < editor::kClassCount; ++c)
                QCOMPARE(fields[i].commands[size_t(c)].on != 0,
                         fields[i].setBy == device::SetBy::ConfigurationWrite && (fields[i].classes & (1u << c)) != 0);
        }
        QCOMPARE(int(taken.size()), editor::kSettingsArraySize); // every slot, 0 to 16
        QCOMPARE(*taken.rbegin(), editor::kSettingsArraySize - 1);
        for (int inputClass : {0, 1, 2})
            for (bool panelMount : {false, true}) {
                // The two sets come from different sources: one from the sequence that is sent,
                // the other worked out from the table. A field meant for panel-mount meters alone
                // counts only in the round where panelMount is true.
                std::set<int> sent, carried;
                for (const auto &step : device::WriteSequence(inputClass, panelMount))
                    QVERIFY(sent.insert(int(step.field)).second); // once each
                for (const auto &f : fields)
                    if ((f.classes & (1u << inputClass)) != 0 && (panelMount || !f.panelMountOnly) &&
                        f.setBy == device::SetBy::ConfigurationWrite)
                        carried.insert(int(f.field));
                // This comparison has to stand before the loop further down, which adds the fields
                // that are set by commands of their own.
                QCOMPARE(sent, carried);
                // What the meter reports is what the write and the own commands set.
                std::set<int> reported;
                for (device::Field f : device::ReportedFields(inputClass, panelMount))
                    reported.insert(int(f));
                // Adds what the type change and the talk interval command set. Each insert must be
                // new, so no field may be set in two ways; after that the set must equal what the
                // meter reports.
                for (auto setBy : {device::SetBy::TypeChange, device::SetBy::TalkIntervalSet})
                    for (device::Field f : device::FieldsSetBy(setBy, inputClass, panelMount))
                        QVERIFY(carried.insert(int(f)).second);
                QCOMPARE(reported, carried);
            }

        // From each control into its own field and back onto its control,
        // each with a value of its own, so two rows mixed up show.
        using editor::window::HeldAs;
        // Gives every field a value of its own: a switch holds 1, the others 3 plus the field's
        // number, so field 4 gets 7. None is 0, the value the controls are cleared to later.
        const auto valueOf = [](const editor::window::FieldControl &c) {
            return c.heldAs == HeldAs::Switch ? 1 : 3 + int(c.field);
        };
        // A switch is read into an int, and the comma expression passes that int on as the result;
        // the other controls go through value().
        const auto shown = [](const editor::window::FieldControl &c) {
            int on = 0;
            return c.heldAs == HeldAs::Switch ? (GetCtrlVal(testing::panels().inputPage, c.control, &on), on)
                                              : int(value(c.control));
        };
        editor::DeviceSettings s;
        for (const auto &c : controls)
            if (c.heldAs == HeldAs::Value || c.heldAs == HeldAs::Switch) {
                // First leg: each control is set and its field read from the page into one shared
                // settings object. Rows held in another way, neither value nor switch, are left
                // out of the round trip.
                SetCtrlVal(testing::panels().inputPage, c.control, valueOf(c));
                editor::window::ReadFieldFromPage(testing::panels().inputPage, testing::session().selection, c.field,
                                                  s);
            }
        for (const auto &c : controls)
            if (c.heldAs == HeldAs::Value || c.heldAs == HeldAs::Switch) {
                QCOMPARE(device::FieldValue(c.field, s), double(valueOf(c)));
                // Cleared after the check, so the last loop can find the values again only if
                // ShowSettingsOnPage wrote them.
                SetCtrlVal(testing::panels().inputPage, c.control, 0);
            }
        editor::window::ShowSettingsOnPage(testing::session(), s, s.unitsCode, editor::window::PageContent{});
        for (const auto &c : controls)
            if (c.heldAs == HeldAs::Value || c.heldAs == HeldAs::Switch)
                QCOMPARE(shown(c), valueOf(c));
    }

    // Without any meter, loading the window fills the model from the controls as they are defined:
    // DC voltage as class 1, the high alarm limit at 90 and the units code of "V". Later tests
    // build on these starting values.
    void startsFromTheControls()
    {
        QCOMPARE(testing::session().model.Settings().inputClass, 1);
        QCOMPARE(testing::session().model.Settings().alarmHigh, 90.0f);
        QCOMPARE(testing::session().model.Settings().voltRangeHigh, 10.0f);
        QCOMPARE(int(testing::session().model.Settings().unitsCode), 10); // "V"
        QCOMPARE(testing::session().selection.voltRangeIndex, 2);
        QCOMPARE(testing::session().selection.currRangeIndex, 1);
        QCOMPARE(testing::session().model.Settings().tcType, 0);
        QCOMPARE(testing::session().model.Settings().alarmHighOn, 0);
    }

    void voltageToThermocouple_data()
    {
        QTest::addColumn<int>("panelMount");
        QTest::newRow("panel-mount") << 1;
        QTest::newRow("standard") << 0;
    }
    void voltageToThermocouple()
    {
        QFETCH(int, panelMount);
        // Set by hand in place of asking a meter, since the kind of meter decides whether the
        // thermocouple controls can be used.
        testing::session().connection.meter.panelMount = panelMount;
        fourDecimalItems();
        SetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, 3);
        // The ring and the model both start at 3, which the two-item ring of a thermocouple cannot
        // hold. The change of class must bring both down to 1.
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.decimalPoint = 3; });
        editor::window::ApplyInputClass(testing::session(), 0);
        QCOMPARE(testing::session().model.Settings().inputClass, 0);
        QVERIFY(visible(INPUT_TC_UNITS_TREE) && !visible(INPUT_UNITS_TREE));
        for (int c : {INPUT_VRANGE_TREE, INPUT_VRANGE_LOW, INPUT_VRANGE_HIGH, INPUT_IRANGE_TREE, INPUT_IRANGE_LOW,
                      INPUT_IRANGE_HIGH, INPUT_SCALE_HIGH, INPUT_SCALE_LOW})
            QVERIFY(dimmed(c));
        // With panelMount 1 these controls must be usable, with 0 dimmed. The range and scale
        // controls above are dimmed in either case.
        for (int c : {INPUT_TC_OFFSET, INPUT_TC_TYPE, INPUT_TC_EXTRA})
            QCOMPARE(dimmed(c), !panelMount);
        QCOMPARE(count(INPUT_DECIMAL_RING), 2);
        QCOMPARE(testing::session().model.Settings().decimalPoint, 1);
        QCOMPARE(index(INPUT_DECIMAL_RING), 1);
    }

    // Choosing the class that is already set must do nothing. Between the two calls the ring is
    // given four items and a scale control is undimmed, both of which a real change to
    // thermocouple would undo, so their survival shows that the second call left the page alone.
    void thermocoupleAgainChangesNothing()
    {
        editor::window::ApplyInputClass(testing::session(), 0);
        fourDecimalItems();
        SetCtrlAttribute(testing::panels().inputPage, INPUT_SCALE_HIGH, ATTR_DIMMED, 0);
        editor::window::ApplyInputClass(testing::session(), 0);
        QCOMPARE(count(INPUT_DECIMAL_RING), 4);
        QVERIFY(!dimmed(INPUT_SCALE_HIGH));
    }

    // The counterpart to the cut from 3 to 1: a decimal point that fits the short ring is kept,
    // not set to 1 as well.
    void decimalZeroStaysZero()
    {
        SetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, 0);
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.decimalPoint = 0; });
        editor::window::ApplyInputClass(testing::session(), 0);
        QCOMPARE(testing::session().model.Settings().decimalPoint, 0);
        QCOMPARE(index(INPUT_DECIMAL_RING), 0);
    }

    // Between voltage and current the range controls swap their dimming and the rest of the page
    // stays. The dimmed scale control and the four ring items would both show a layout done anew.
    void voltageToCurrentTouchesOnlyTheRanges()
    {
        fourDecimalItems();
        SetCtrlAttribute(testing::panels().inputPage, INPUT_SCALE_LOW, ATTR_DIMMED, 1); // marks what must stay
        editor::window::ApplyInputClass(testing::session(), 2);
        QCOMPARE(testing::session().model.Settings().inputClass, 2);
        QVERIFY(dimmed(INPUT_VRANGE_TREE) && dimmed(INPUT_VRANGE_HIGH));
        QVERIFY(!dimmed(INPUT_IRANGE_TREE) && !dimmed(INPUT_IRANGE_LOW));
        QVERIFY(dimmed(INPUT_SCALE_LOW));
        QVERIFY(visible(INPUT_UNITS_TREE));
        QCOMPARE(count(INPUT_DECIMAL_RING), 4);
    }

    void thermocoupleToVoltage()
    {
        editor::window::ApplyInputClass(testing::session(), 0);
        editor::window::ApplyInputClass(testing::session(), 1);
        QVERIFY(visible(INPUT_UNITS_TREE) && !visible(INPUT_TC_UNITS_TREE));
        QVERIFY(!dimmed(INPUT_SCALE_HIGH) && !dimmed(INPUT_VRANGE_LOW));
        QVERIFY(dimmed(INPUT_IRANGE_HIGH) && dimmed(INPUT_TC_TYPE));
        // The way back does not add the longer items again: the ring keeps the two items that a
        // thermocouple page has.
        QCOMPARE(count(INPUT_DECIMAL_RING), 2);
    }

    // A click on a group heading takes the group's first unit.
    void unitsTreeClickOnAGroupHeading()
    {
        // A real mouse click needs the tree on the screen, so the main panel is shown and the
        // Input tab, number 1, brought to the front.
        DisplayPanel(testing::panels().mainPanel);
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 1);
        QTreeWidget *tree = nullptr;
        // The tree is looked for by its object name under every top-level widget, so the test need
        // not know which window holds the page.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *t = top->findChild<QTreeWidget *>("INPUT_UNITS_TREE"))
                tree = t;
        QVERIFY(tree);
        QTreeWidgetItem *pressure = tree->findItems("Pressure", Qt::MatchExactly).value(0);
        QVERIFY(pressure);
        // The heading is scrolled into view first, because the rectangle used for the click is
        // empty for an item that is not visible.
        tree->scrollToItem(pressure);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(pressure).center());
        std::string tag, label;
        GetTreeItemTag(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem, &tag);
        GetLabelFromIndex(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                          &label);
        // The selection must name the heading's first child, not the heading. The child's tag is
        // its units code in text form, which the model has to hold as a number.
        QCOMPARE(label, pressure->child(0)->text(0).toStdString());
        QCOMPARE(int(testing::session().model.Settings().unitsCode), std::stoi(tag));
        int marked = 0;
        // The tree has to show the choice too: the selected mark sits on the child although the
        // click fell on the heading.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_SELECTED, &marked);
        QCOMPARE(marked, 1);
    }

    void unitsTagsKeepTheirLowByte()
    {
        // 300 is 256 + 44, so 44 remains; a tag below 256, like 7, comes through unchanged.
        QCOMPARE(int(editor::UnitsCodeFromTag("300")), 44);
        QCOMPARE(int(editor::UnitsCodeFromTag("7")), 7);
    }

    void rangePresetsWriteOnlyTheControls()
    {
        // Kept for comparison: the preset fills the two range fields on the page, while the
        // settings in the model keep their old limit.
        const float before = testing::session().model.Settings().voltRangeHigh;
        SetActiveTreeItem(testing::panels().inputPage, INPUT_VRANGE_TREE, 1);
        commit(editor::window::VoltageRange, INPUT_VRANGE_TREE);
        QCOMPARE(testing::session().selection.voltRangeIndex, 1);
        QCOMPARE(value(INPUT_VRANGE_LOW), 0.0);
        QCOMPARE(value(INPUT_VRANGE_HIGH), 5.0);
        QCOMPARE(testing::session().model.Settings().voltRangeHigh, before);

        // A value that belongs to no preset, so that the 0.0 found afterwards must come from the
        // callback.
        SetCtrlVal(testing::panels().inputPage, INPUT_IRANGE_LOW, 1.5);
        SetActiveTreeItem(testing::panels().inputPage, INPUT_IRANGE_TREE, 0);
        commit(editor::window::CurrentRange, INPUT_IRANGE_TREE);
        QCOMPARE(value(INPUT_IRANGE_LOW), 0.0);
        SetActiveTreeItem(testing::panels().inputPage, INPUT_IRANGE_TREE, 1);
        commit(editor::window::CurrentRange, INPUT_IRANGE_TREE);
        QCOMPARE(value(INPUT_IRANGE_LOW), 4.0);
        QCOMPARE(value(INPUT_IRANGE_HIGH), 20.0);
        QCOMPARE(testing::session().model.Settings().currRangeLow, 4.0f); // unchanged: it started at 4

        // Other events change nothing.
        SetActiveTreeItem(testing::panels().inputPage, INPUT_VRANGE_TREE, 0);
        // The tree stands at item 0 by now, yet the stored index must stay 1, because an idle
        // event is not a choice by the user.
        commit(editor::window::VoltageRange, INPUT_VRANGE_TREE, EVENT_IDLE);
        QCOMPARE(testing::session().selection.voltRangeIndex, 1);
        SetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, 0);
        // Unlike the range presets, the decimal ring does write to the model when it is committed.
        commit(editor::window::DecimalSlide, INPUT_DECIMAL_RING);
        QCOMPARE(testing::session().model.Settings().decimalPoint, 0);
    }

    // The rows fix both the names and their order. The three head lines, the alarms and the talk
    // interval appear for every class; ranges and scaling belong to voltage and current. The
    // deadband needs a panel-mount meter, and the thermocouple's offset and type need one as well.
    void summaryLinesPerClassAndMeter_data()
    {
        QTest::addColumn<int>("inputClass");
        QTest::addColumn<bool>("panelMount");
        QTest::addColumn<QStringList>("names");
        const QStringList head{"Input Type", "Engineering Units", "Decimal Point"};
        const QStringList alarms{"Alalrm High", "Alalrm Low"};
        const QStringList scaling{"Scaling High", "Scaling Low"};
        QTest::newRow("thermocouple, standard") << 0 << false << head + alarms + QStringList{"Talk Time Interval"};
        QTest::newRow("thermocouple, panel-mount")
            << 0 << true << head + alarms + QStringList{"Alarm Deadband", "TC Offset", "TC type", "Talk Time Interval"};
        QTest::newRow("voltage, panel-mount")
            << 1 << true
            << head + QStringList{"Voltage Range High", "Voltage Range Low"} + alarms + scaling +
                   QStringList{"Alarm Deadband", "Talk Time Interval"};
        QTest::newRow("current, standard") << 2 << false
                                           << head + QStringList{"Current Range High", "Current Range Low"} + alarms +
                                                  scaling + QStringList{"Talk Time Interval"};
    }
    void summaryLinesPerClassAndMeter()
    {
        QFETCH(int, inputClass);
        QFETCH(bool, panelMount);
        QFETCH(QStringList, names);
        editor::DeviceSettings s;
        s.inputClass = inputClass;
        QStringList got;
        // Cuts each line at " = ", so this test looks at names and order alone; the values are
        // checked in the next one.
        for (const auto &line : editor::SummaryLines(s, panelMount, "class", "unit"))
            got << QString::fromStdString(line.substr(0, line.find(" = ")));
        QCOMPARE(got, names);
    }

    void summaryFormats()
    {
        editor::DeviceSettings s;
        s.inputClass = 0;
        s.alarmHigh = 150.5f;
        // Any value other than 0 reads as enabled in the summary, while the settings array below
        // keeps the 2 as it is.
        s.alarmHighOn = 2;
        s.alarmLow = -4.75f;
        s.deadband = 1.25f;
        s.tcOffset = -3;
        s.tcType = 7; // no such type: no type line
        s.talkInterval = 150;
        // Above 127 on purpose: taken as a signed byte, 200 would turn up in the array as -56.
        s.unitsCode = 200;
        const auto lines = editor::SummaryLines(s, true, "Thermocouple", "°C");
        const std::vector<std::string> expected{"Input Type = Thermocouple",
                                                "Engineering Units = °C",
                                                "Decimal Point = 0",
                                                "Alalrm High = 150.500 - Enabled: yes",
                                                "Alalrm Low = -4.750 - Enabled: no",
                                                "Alarm Deadband = 1.25",
                                                "TC Offset = -3 degrees",
                                                "Talk Time Interval = 150 seconds"};
        QCOMPARE(lines, expected);
        // The array carries the plain numbers by slot, whatever the summary leaves out. Type 7
        // gets no summary line but is still in slot 15.
        const editor::SettingsArray a = editor::SettingsToArray(s);
        QCOMPARE(a[1], 200.0f);
        QCOMPARE(a[8], 2.0f);
        QCOMPARE(a[16], 150.0f);
        QCOMPARE(a[15], 7.0f);
        s.inputClass = 2;
        s.currRangeHigh = 20;
        // Index 3 is the first line after the three head lines. The unit follows the number
        // without a space and comes from the caller's text, where the voltage lines use a fixed
        // "v".
        QCOMPARE(editor::SummaryLines(s, false, "DC Current", "mA")[3], std::string("Current Range High = 20.00mA"));
    }

    // Settling twice without a change between must neither add lines nor alter them. Slot 7 of the
    // array then holds the high alarm limit the page started with.
    void buildSummaryTwiceGivesTheSame()
    {
        testing::session().model.Settle();
        const auto first = testing::summaryLines();
        testing::session().model.Settle();
        QCOMPARE(testing::summaryLines(), first);
        QCOMPARE(first.front(), std::string("Input Type = DC Voltage"));
        QCOMPARE(first[1], std::string("Engineering Units = V"));
        QCOMPARE(testing::session().model.Array()[7], 90.0f);
    }

    // The meter on voltage input: the page, the ring and the summary follow it.
    void readsVoltageSettings()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        // The meter's state holds whole numbers. The limits and scales are in thousandths here, so
        // 7250 is shown as 7.25, and the ranges and the deadband in hundredths, so 100 is shown as
        // 1.0. The talk interval is converted as well: 21 becomes 10 seconds.
        sim::MeterState m;
        m.inputClass = 1;
        m.decimalIndex = 3;
        m.alarmHigh = 7250;
        m.highAlarmOn = 1;
        m.alarmLow = -1500;
        m.talkInterval = 21;
        m.deadband = 125;
        m.voltScaleLow = -2500;
        m.voltScaleHigh = 99999;
        m.voltRangeLow = 100;
        m.voltRangeHigh = 500;
        m.unitsCode = 31; // kPa
        meter_->setState(m);
        // Stands before the start-up so that it catches any message box the reading raises; a good
        // reading must raise none.
        testing::PopupRecorder popups;
        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QVERIFY(popups.calls.empty());
        QCOMPARE(index(INPUT_CLASS_RING), 1);
        // The reading has to lengthen the ring from two to four items before index 3 can be
        // selected in it.
        QCOMPARE(count(INPUT_DECIMAL_RING), 4);
        QCOMPARE(index(INPUT_DECIMAL_RING), 3);
        QCOMPARE(value(INPUT_ALARM_HIGH), 7.25);
        QCOMPARE(value(INPUT_ALARM_LOW), -1.5);
        QCOMPARE(value(INPUT_SCALE_LOW), -2.5);
        QCOMPARE(value(INPUT_SCALE_HIGH), 99.999);
        QCOMPARE(value(INPUT_VRANGE_LOW), 1.0);
        QCOMPARE(value(INPUT_VRANGE_HIGH), 5.0);
        QCOMPARE(value(INPUT_DEADBAND), 1.25);
        QCOMPARE(value(INPUT_HIGH_ALARM_ON), 1.0);
        int talk = 0;
        // The talk interval lives on the Port page, so it is read from that panel and not through
        // value().
        GetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, &talk);
        QCOMPARE(talk, 10);
        QVERIFY(visible(INPUT_UNITS_TREE) && dimmed(INPUT_TC_OFFSET) && !dimmed(INPUT_VRANGE_TREE));
        std::string tag;
        // The item is found through its tag, the units code in text form. The session's selection,
        // the tree's active index and the coloured item must all agree on it.
        GetTreeItemTag(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem, &tag);
        QCOMPARE(tag, std::string("31"));
        QCOMPARE(index(INPUT_UNITS_TREE), testing::session().selection.unitsItem);
        int colour = 0;
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_LABEL_BGCOLOR, &colour);
        QCOMPARE(colour, VAL_DK_RED);
        int marked = 0;
        // The voltage range tree has to follow the reading too, with its item 2 marked.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_VRANGE_TREE, 2, ATTR_SELECTED, &marked);
        QCOMPARE(marked, 1);
        std::vector<std::string> expected{
            "Input Type = DC Voltage",
            "Engineering Units = kPa",
            "Decimal Point = 3",
            "Voltage Range High = 5.00v",
            "Voltage Range Low = 1.00v",
            "Alalrm High = 7.250 - Enabled: yes",
            "Alalrm Low = -1.500 - Enabled: no",
            "Scaling High = 99.999",
            "Scaling Low = -2.500",
            "Alarm Deadband = 1.25",
            "Talk Time Interval = 10 seconds",
        };
        // On screen the numbers are the user's: "5,00v" under a German locale.
        for (std::string &line : expected)
            line = QString::fromStdString(line).replace('.', QLocale().decimalPoint()).toStdString();
        QCOMPARE(testing::summaryLines(), expected);
        // The array behind the summary is renewed by the same reading: the class is in slot 0, the
        // units code in slot 1.
        QCOMPARE(testing::session().model.Array()[0], 1.0f);
        QCOMPARE(testing::session().model.Array()[1], 31.0f);
    }

    // Until a meter is read, and again once the port changes, a note on the
    // page says the values are not the meter's; the values stay as they are.
    void notReadNoteUntilAReading()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        sim::MeterState m;
        m.alarmHigh = 7250;
        meter_->setState(m);
        testing::PopupRecorder popups;
        // Remembers the page's own limit. It must differ from the meter's 7.25, or the later
        // comparison would hold even if nothing had been read.
        const double fromDefinition = value(INPUT_ALARM_HIGH);
        QVERIFY(PageNotRead(testing::panels()));
        QVERIFY(fromDefinition != 7.25);

        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QVERIFY(!PageNotRead(testing::panels()));

        // Plays the user choosing a port. The link to the values read before is then gone, so the
        // note must return even though no reading has failed.
        QCOMPARE(ComSelect(testing::panels().portPage, PORT_COM, EVENT_COMMIT, &testing::session(), 0, 0), 0);
        QVERIFY(PageNotRead(testing::panels()));
        QCOMPARE(value(INPUT_ALARM_HIGH), 7.25); // what was read before, not changed by the note

        // A second reading on its own, without the start-up around it, is enough to take the note
        // away again.
        QVERIFY(device::window::ReadStatus(testing::session()));
        QVERIFY(!PageNotRead(testing::panels()));
    }

    // A reply that lacks a needed tag changes nothing at all.
    void replyWithoutUnitsChangesNothing()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        testing::PopupRecorder popups;
        // A good reading comes first, so there is a full page, a summary and a set of values that
        // the bad reply could spoil.
        shell::app::FinishStartup(testing::session());
        const auto summaryBefore = testing::summaryLines();
        const double alarmBefore = value(INPUT_ALARM_HIGH);
        const int classBefore = index(INPUT_CLASS_RING);
        const int ringBefore = count(INPUT_DECIMAL_RING);
        const editor::DeviceSettings settingsBefore = testing::session().model.Settings();

        sim::MeterState m;
        // The class and the alarm limit differ from what the page shows, so a reply applied in
        // part before the missing tag is noticed would be seen.
        m.inputClass = 2;
        m.alarmHigh = 12345;
        const std::string body = sim::MeterSimulator::answer(m, 650, "CK");
        // Cuts the otherwise proper answer just before "EU:", which drops the units and whatever
        // follows them. The frame is then built by hand with "%" and carriage return, so the fault
        // lies in the content and not in the framing.
        const std::string noUnits = body.substr(0, body.find("EU:"));
        meter_->setNextReply("%" + noUnits + "\r");
        QCOMPARE(device::window::ReadStatus(testing::session()), 0);
        QCOMPARE(testing::statusText(), std::string("Incorrect Response or miscongigured Unit!"));
        QCOMPARE(testing::summaryLines(), summaryBefore);
        QCOMPARE(value(INPUT_ALARM_HIGH), alarmBefore);
        QCOMPARE(index(INPUT_CLASS_RING), classBefore);
        QCOMPARE(count(INPUT_DECIMAL_RING), ringBefore);
        // Compared as arrays, which covers every slot of the settings in one check.
        QCOMPARE(editor::SettingsToArray(testing::session().model.Settings()), editor::SettingsToArray(settingsBefore));
        // A refused reply must also release the page and the main panel; input left locked would
        // leave the user stuck.
        QVERIFY(!testing::inputLocked(testing::panels().inputPage) &&
                !testing::inputLocked(testing::panels().mainPanel, MAIN_DONE));
    }

    // The page shows voltage with four decimal items; the meter says
    // thermocouple with decimal index 2: the ring is cut back to 1.
    void thermocoupleReplyOnAVoltagePage()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        testing::PopupRecorder popups;
        // The port is opened and the kind of meter filled in by hand. The start-up would take a
        // reading of its own and lay the page out before the four items are in place.
        QCOMPARE(testing::session().connection.link.OpenPort(1, 9600), comms::kPortOk);
        testing::session().connection.meter.deviceModel = 6;
        testing::session().connection.meter.panelMount = 1;
        fourDecimalItems();
        // The reply's decimal point is one this page's ring does not hold:
        // the run-time layer refuses it and says so, and the page keeps its own.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("SetCtrlIndex refused an item index .* INPUT_DECIMAL_RING"));
        sim::MeterState m;
        m.inputClass = 0;
        m.decimalIndex = 2;
        m.tcOffset = -4;
        m.tcType = 2;
        m.unitsCode = 2; // °F
        meter_->setState(m);
        // This call must also produce the warning announced above, since QTest::ignoreMessage
        // fails the test when its message never comes.
        QCOMPARE(device::window::ReadStatus(testing::session()), 1);
        QCOMPARE(count(INPUT_DECIMAL_RING), 2);
        QCOMPARE(testing::session().model.Settings().decimalPoint, 1);
        QCOMPARE(index(INPUT_DECIMAL_RING), 1);
        QVERIFY(visible(INPUT_TC_UNITS_TREE) && !dimmed(INPUT_TC_TYPE));
        QCOMPARE(value(INPUT_TC_OFFSET), -4.0);
        int type = -1;
        GetCtrlVal(testing::panels().inputPage, INPUT_TC_TYPE, &type);
        QCOMPARE(type, 2);
        std::string label;
        // The unit is checked in the thermocouple tree, which has a selected item of its own,
        // apart from that of the other units tree.
        GetLabelFromIndex(testing::panels().inputPage, INPUT_TC_UNITS_TREE, testing::session().selection.tcUnitsItem,
                          &label);
        QCOMPARE(label, std::string("°F"));
        // The old voltage marking is gone.
        int colour = 0;
        // The tree for voltage and current is hidden now, but its item is still remembered. The
        // colour must be off it, or two units would be marked at once.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_LABEL_BGCOLOR, &colour);
        QCOMPARE(colour, VAL_TRANSPARENT);
    }

    // A code no item carries takes the code, keeps the item and marks none.
    void unknownUnitsCode()
    {
        meter_ = testing::startMeter(650);
        QVERIFY(meter_);
        testing::PopupRecorder popups;
        shell::app::FinishStartup(testing::session());
        // The item selected after a good reading; it has to survive the unknown code.
        const int markedBefore = testing::session().selection.unitsItem;
        // Starts from the state the meter has now and changes just the class and the code, so the
        // units are what the second reading puts to the test.
        sim::MeterState m = meter_->state();
        m.inputClass = 1;
        m.unitsCode = 200;
        meter_->setState(m);
        QCOMPARE(device::window::ReadStatus(testing::session()), 1);
        QCOMPARE(testing::session().selection.unitsItem, markedBefore);
        // Both trees are checked, because a colour left on the old item would claim a unit the
        // meter does not have.
        for (auto [tree, item] : {std::pair{INPUT_UNITS_TREE, markedBefore},
                                  {INPUT_TC_UNITS_TREE, testing::session().selection.tcUnitsItem}}) {
            int colour = 0;
            GetTreeItemAttribute(testing::panels().inputPage, tree, item, ATTR_LABEL_BGCOLOR, &colour);
            QCOMPARE(colour, VAL_TRANSPARENT);
        }
        QCOMPARE(int(testing::session().model.Settings().unitsCode), 200);
        // With no item to take a name from, the summary falls back to the bare number, so the user
        // still sees what the meter sent.
        QCOMPARE(testing::summaryLines()[1], std::string("Engineering Units = units code 200"));
    }
};

// The page consists of real widgets, so this test needs the full application object, unlike the
// frame tests.
QTEST_MAIN(InputPageTest)
#include "test_input_page.moc"
