// SPDX-License-Identifier: MIT
// Writing the Input page to the simulated meter, and the one-command
// conversations: class and type changes, talk interval, factory reset.
#include "support/WindowFixture.h"

#include "comms/ReplyValues.h"
#include "device/WriteSequence.h"
#include "device/window/ConfigWrite.h"
#include "device/window/MeterCommands.h"
#include "device/window/StatusRead.h"
#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "files/window/ConfigFiles.h"
#include "shell/window/ControlNames.h"
#include "shell/window/PortSelector.h"
#include "shell/window/ProgramState.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

using namespace shell::runtime;

using namespace shell::window;
using Commands = std::vector<std::string>;

// Lets a Commands value be a column of a QTest data table, which identifies column types through
// Qt's meta-type system. It stands at global scope because the macro specialises a Qt template and
// cannot be used inside the anonymous namespace below.
Q_DECLARE_METATYPE(Commands)

namespace {

// The bytes the program's link writes, exactly as they go to the port.
struct WireBytes final : comms::LinkObserver {
    // Grows with each send and is not cleared, so what a test sees depends on when it creates the
    // object: bytes sent earlier are not in it.
    std::string bytes;
    // Registration lasts exactly as long as the object. The tests keep it in a local variable
    // created after setUp(), so it is removed again before cleanup() closes the window.
    WireBytes() { testing::session().connection.link.AddObserver(*this); }
    ~WireBytes() override { testing::session().connection.link.RemoveObserver(*this); }
    // The buffer comes with an explicit length, so exactly n bytes are appended and no terminator
    // is relied on. Successive sends run together, which is the form onTheWire() builds for the
    // comparison.
    void sent(const std::string &, const char *b, int n, bool) override { bytes.append(b, size_t(n)); }
    void received(const std::string &, const unsigned char *, int) override {}
    void failed(const std::string &, comms::PortError) override {}
};

// Gives the exact byte stream for a list of commands: each one is followed by a carriage return,
// with nothing else between them. {"DEF", "CK"} becomes "DEF\rCK\r", and an empty list becomes an
// empty string.
std::string onTheWire(const Commands &commands)
{
    std::string bytes;
    for (const auto &c : commands)
        bytes += c + "\r";
    return bytes;
}

// The lines of a popup's text.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    // Empty parts are kept, so a blank line stays in the list as an empty string, and even an
    // empty text gives one line. Callers can therefore take front() without checking the size.
    for (const QString &line : QString::fromStdString(text).split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

// The lines of the write's question from `heading` up to the next heading.
std::vector<std::string> section(const std::string &text, const std::string &heading)
{
    std::vector<std::string> lines;
    bool in = false;
    // The order of the three tests matters. The end is tested first, so the next heading is not
    // collected. The wanted heading is tested last, so collecting starts on the line after it.
    // Items are recognised by their leading space. A heading that is not found gives an empty
    // list, the same as a heading with nothing under it.
    for (const auto &line : linesOf(text)) {
        // A blank line does not end the section; it is collected like an item, so a stray one
        // shows up in the exact comparisons made by the callers.
        if (in && !line.empty() && line[0] != ' ')
            break;
        if (in)
            lines.push_back(line);
        if (line == heading)
            in = true;
    }
    return lines;
}

// Runs a control's callback directly with a commit event and the session as its callback data. No
// widget is clicked, so the operation has run by the time this returns, and a test must set the
// controls it needs beforehand.
int press(CtrlCallback cb, int panel, int control)
{
    return cb(panel, control, EVENT_COMMIT, &testing::session(), 0, 0);
}

// The flat index of the units item whose tag is `code`.
int unitsItemOf(int tree, int code)
{
    // Codes and positions in the tree are different numbers: the code is looked up as decimal
    // text, so 31 is searched as "31". The index starts at -1, which is no valid item, in case the
    // lookup leaves it untouched.
    int index = -1;
    GetTreeItemFromTag(testing::panels().inputPage, tree, std::to_string(code), &index);
    return index;
}

} // namespace

// Each test builds a fresh simulated meter and window with setUp(), runs one or more operations
// through press(), then compares what the meter received, the status text and the session's model.
// Helpers stay outside the private slots section, because QTest runs the private slots as tests.
class ConfigWriteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<sim::MeterSimulator> meter_;
    // Behaviour a test installs while the meter is already running. The simulator's own hook is
    // fixed when it is built and only forwards to this member, so a test can set it after setUp()
    // has returned.
    std::function<void(const std::string &)> onCommand_;

    // A meter of the given kind, detected, with the Input page in `inputClass`.
    void setUp(int version, int inputClass)
    {
        sim::Options options;
        options.versionTimes100 = version;
        options.onCommand = [this](const std::string &c) {
            // Most tests install nothing, and calling an empty std::function throws.
            if (onCommand_)
                onCommand_(c);
        };
        meter_ = std::make_unique<sim::MeterSimulator>(options);
        QVERIFY(meter_->start());
        QVERIFY(testing::loadWindow());
        QCOMPARE(testing::session().connection.link.OpenDevice(meter_->devicePath(), 9600), 0);
        // Derives the model from the whole part of the version: 650 gives 6, 550 gives 5, and 420
        // gives 4, which falls back to 1. Setting it here means the operations find a meter
        // already detected and send no "VR" first.
        testing::session().connection.meter.deviceModel = version / 100 == 5 || version / 100 == 6 ? version / 100 : 1;
        testing::session().connection.meter.panelMount = testing::session().connection.meter.deviceModel == 1 ? 0 : 1;
        // The ring's position and the program's current class are set separately, because moving
        // the control from code does not run its callback. Neither step sends a command, so the
        // tests can compare everything received since the start.
        SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, inputClass);
        editor::window::ApplyInputClass(testing::session(), inputClass);
        // The decimal position is held both by the ring and by the device settings, and both are
        // given the same index. It appears later as the 1 in DPT1, DPV1 and DPC1, and as "x.x" in
        // the question.
        SetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, 1);
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.decimalPoint = 1; });
        // These values reappear as text in the expected commands: 150.5 goes out as "150.500" and
        // 1.25 as "1.25". Changing one here means changing the command lists and the meter values
        // in the tests as well. They include negative and fractional numbers, and the two alarm
        // switches differ so that a swap would be noticed.
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 150.5);
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_LOW, -5.5);
        SetCtrlVal(testing::panels().inputPage, INPUT_LOW_ALARM_ON, 0);
        SetCtrlVal(testing::panels().inputPage, INPUT_HIGH_ALARM_ON, 1);
        SetCtrlVal(testing::panels().inputPage, INPUT_VRANGE_LOW, 1.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_VRANGE_HIGH, 5.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_IRANGE_LOW, 4.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_IRANGE_HIGH, 20.0);
        SetCtrlVal(testing::panels().inputPage, INPUT_DEADBAND, 1.25);
        SetCtrlVal(testing::panels().inputPage, INPUT_TC_OFFSET, -3);
        SetCtrlVal(testing::panels().inputPage, INPUT_SCALE_LOW, -2.5);
        SetCtrlVal(testing::panels().inputPage, INPUT_SCALE_HIGH, 99.999);
        // The selection stores item positions, not codes, so they are looked up once the window
        // and its trees exist. The first is used for the thermocouple class and the second for
        // voltage and current, which is why the expected commands have EU2 in one case and EU31 in
        // the others.
        testing::session().selection.tcUnitsItem = unitsItemOf(INPUT_TC_UNITS_TREE, 2); // °F
        testing::session().selection.unitsItem = unitsItemOf(INPUT_UNITS_TREE, 31);     // kPa
    }

    void verifyUnlocked()
    {
        // Checks that an operation has released its locks however it ended: completed, cancelled,
        // failed or timed out. Both pages and the Done button must accept input again.
        for (int page : {testing::panels().inputPage, testing::panels().portPage})
            QVERIFY(!testing::inputLocked(page));
        QVERIFY(!testing::inputLocked(testing::panels().mainPanel, MAIN_DONE));
    }

private slots:
    void cleanup()
    {
        // QTest calls cleanup() after each test and each data row, also when a check failed. The
        // hook is dropped first so that it cannot act in the next test, and the window is closed
        // while the simulated meter still exists, so the link does not lose its device first.
        onCommand_ = {};
        testing::closeWindow();
        meter_.reset();
    }

    void sequences_data()
    {
        // Each row gives the meter's version, the input class and the complete list of commands in
        // the order they must arrive.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("inputClass");
        QTest::addColumn<Commands>("sent");
        // The fourth to seventh commands carry a letter for the class: ATH, AVH and ACH all set
        // the high alarm, for thermocouple, voltage and current. The switch commands end in D for
        // off and E for on, matching the low alarm at 0 and the high alarm at 1 in setUp().
        const Commands thermo{"IP0", "EU2", "DPT1", "ATH150.500", "ATL-5.500", "LATD", "HATE"};
        const Commands voltage{"IP1",  "EU31",     "DPV1",     "AVH150.500", "AVL-5.500", "LAVD",
                               "HAVE", "R1L1.000", "R1H5.000", "RVL-2.500",  "RVH99.999"};
        const Commands current{"IP2",  "EU31",     "DPC1",      "ACH150.500", "ACL-5.500", "LACD",
                               "HACE", "R2L4.000", "R2H20.000", "RCL-2.500",  "RCH99.999"};
        // Builds a panel-mount list from a standard one by inserting the extra commands before
        // position `at`. The list is taken by value, so the standard list stays as it was for its
        // own row. Position 7 is the end of the thermocouple list; position 9 lies between
        // R1H5.000 and RVL-2.500.
        auto withPanelMount = [](Commands c, size_t at, Commands extra) {
            c.insert(c.begin() + at, extra.begin(), extra.end());
            return c;
        };
        // Version 420 makes setUp() choose the standard model, while 650 and 550 give the
        // panel-mount ones. Only those receive the deadband command, and only with a thermocouple
        // is there an offset command as well.
        QTest::newRow("thermocouple, standard") << 420 << 0 << thermo;
        QTest::newRow("thermocouple, panel-mount") << 650 << 0 << withPanelMount(thermo, 7, {"AOD1.25", "TOF-3"});
        QTest::newRow("voltage, standard") << 420 << 1 << voltage;
        QTest::newRow("voltage, panel-mount") << 650 << 1 << withPanelMount(voltage, 9, {"AOD1.25"});
        QTest::newRow("current, standard") << 420 << 2 << current;
        QTest::newRow("current, panel-mount") << 550 << 2 << withPanelMount(current, 9, {"AOD1.25"});
    }
    void sequences()
    {
        QFETCH(int, version);
        QFETCH(int, inputClass);
        QFETCH(Commands, sent);
        setUp(version, inputClass);
        // The recorder captures popups and supplies the answer. Its default answer lets the write
        // go ahead; tests that want a refusal set confirmAnswer to 0.
        testing::PopupRecorder popups;
        const WireBytes wire;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(meter_->received(), sent);
        QCOMPARE(wire.bytes, onTheWire(sent)); // byte for byte, nothing asked first
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        // The question is the only popup: a write that succeeds reports itself in the status text
        // alone.
        QCOMPARE(popups.calls.size(), size_t(1));
        QCOMPARE(linesOf(popups.calls[0].message).front(), std::string("Set the QX-2700 with these settings?"));
        QCOMPARE(popups.calls[0].title, std::string("Set"));
        // The meter now holds exactly what the page showed.
        const sim::MeterState m = meter_->state();
        QCOMPARE(m.inputClass, inputClass);
        QCOMPARE(m.decimalIndex, 1);
        // The simulator keeps alarms and scaling as whole thousandths, so 150.5 is held as 150500
        // and -5.5 as -5500. Ranges are kept in hundredths, so 1.0 V is 100 and 5.0 V is 500.
        QCOMPARE(m.alarmHigh, 150500);
        QCOMPARE(m.alarmLow, -5500);
        QCOMPARE(m.lowAlarmOn, 0);
        QCOMPARE(m.highAlarmOn, 1);
        if (inputClass == 1) {
            QCOMPARE(m.voltRangeLow, 100);
            QCOMPARE(m.voltRangeHigh, 500);
            QCOMPARE(m.voltScaleLow, -2500);
            QCOMPARE(m.voltScaleHigh, 99999);
        }
        QCOMPARE(m.unitsCode, inputClass == 0 ? 2 : 31);
        // The summary and the array follow the write.
        QCOMPARE(testing::session().model.Array()[7], 150.5f);
        // The array holds values as the page shows them: 150.5 in slot 7, not the meter's 150500.
        QCOMPARE(testing::session().model.Array()[8], 1.0f);
        verifyUnlocked();
    }

    void successfulVoltageWriteMarksThePresets()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        // The chosen presets are set as positions in their trees, with a different position for
        // each, so that mixing the two up would mark the wrong item.
        testing::session().selection.voltRangeIndex = 1;
        testing::session().selection.currRangeIndex = 0;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        // All three voltage ranges are examined, because the write must also leave the presets
        // that were not chosen in black.
        for (int i = 0; i < 3; ++i) {
            int colour = -1;
            GetTreeItemAttribute(testing::panels().inputPage, INPUT_VRANGE_TREE, i, ATTR_LABEL_COLOR, &colour);
            QCOMPARE(colour, i == 1 ? VAL_DK_RED : VAL_BLACK);
        }
        int colour = -1;
        // The chosen current preset is marked too, although the write was for voltage.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_IRANGE_TREE, 0, ATTR_LABEL_COLOR, &colour);
        QCOMPARE(colour, VAL_DK_RED);
        // A written unit is marked by its background colour, unlike the ranges, which are marked
        // by their text colour.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_LABEL_BGCOLOR, &colour);
        QCOMPARE(colour, VAL_DK_RED);
    }

    // On a dark desktop theme the program's "black" is the theme's text
    // colour, and a dimmed range list stays dimmed after a write.
    void darkThemeKeepsTextReadable()
    {
        // The palette belongs to the whole application and would carry over into later tests. The
        // destructor puts it back even when a failing check returns from the test early.
        struct RestorePalette {
            QPalette light = QApplication::palette();
            ~RestorePalette() { QApplication::setPalette(light); }
        } restore;
        QPalette dark = restore.light;
        // The background, text and dimmed text get three different greys, and none of them equals
        // black or the dark red of a marked item. A colour found on screen therefore tells which
        // role drew it.
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, QColor(0x30, 0x30, 0x30));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
        // Applied before setUp(), so that the window is built under the dark palette.
        QApplication::setPalette(dark);
        setUp(650, 1);
        testing::PopupRecorder popups;
        DisplayPanel(testing::panels().mainPanel);
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));

        QWidget *status = nullptr;
        QTreeWidget *units = nullptr;
        QTreeWidget *currentRanges = nullptr;
        // Several top-level widgets may exist and the order is not fixed, so each is searched by
        // object name and the first match is kept.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            status = status ? status : top->findChild<QWidget *>("MAIN_STATUS");
            units = units ? units : top->findChild<QTreeWidget *>("INPUT_UNITS_TREE");
            currentRanges = currentRanges ? currentRanges : top->findChild<QTreeWidget *>("INPUT_IRANGE_TREE");
        }
        // Besides finding the widgets, this confirms the starting point for the pixel test: with
        // the voltage class the current ranges are disabled.
        QVERIFY(status && units && currentRanges && !currentRanges->isEnabled());
        QCOMPARE(status->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
        int unmarked = 0;
        // Items with a background brush carry a mark and are skipped. The others must either set
        // no text colour of their own, and so inherit the theme's, or set exactly the theme's text
        // colour.
        for (QTreeWidgetItemIterator it(units); *it; ++it)
            if (!(*it)->background(0).color().isValid() || (*it)->background(0).style() == Qt::NoBrush) {
                const QVariant fg = (*it)->data(0, Qt::ForegroundRole);
                QVERIFY2(!fg.isValid() || fg.value<QBrush>().color() == dark.color(QPalette::Text),
                         qPrintable((*it)->text(0)));
                ++unmarked;
            }
        // Without this the loop above would also pass on an empty tree or one in which each item
        // is marked.
        QVERIFY(unmarked > 0);
        // The dimmed current ranges: drawn in the dimmed text colour only,
        // neither black nor the dark red of the chosen preset.
        const QImage drawn = currentRanges->viewport()->grab().toImage();
        bool dimmedText = false;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                QVERIFY2(c != QColor(Qt::black) && c != QColor(0x80, 0, 0), qPrintable(c.name()));
                // Smoothed glyph edges give blended shades, so other colours are tolerated. At
                // least one pixel must have exactly the dimmed colour, which proves that text was
                // drawn at all.
                dimmedText |= c == QColor(0x70, 0x70, 0x70);
            }
        QVERIFY(dimmedText);
    }

    // Read, then write with nothing edited: the meter holds what it held.
    // Values beyond the old limits of the fields were clipped and sent
    // clipped; a units code no item carries was sent as the marked item's.
    void writeAfterReadChangesNothing_data()
    {
        QTest::addColumn<int>("inputClass");
        QTest::addColumn<int>("unitsCode");
        QTest::addColumn<QList<int>>("values"); // alarm high, alarm low, scale high, scale low, range high, range low
        QTest::addColumn<int>("deadband");
        QTest::addColumn<int>("tcOffset");
        // Raw meter numbers: 100000 is 100.000 for alarms and scaling in thousandths, and 1000 is
        // 10.00 for the ranges in hundredths. Each row departs from these values only in what its
        // name says.
        const QList<int> usual{100000, 0, 100000, 0, 1000, 0};
        QTest::newRow("units code no item carries") << 1 << 200 << usual << 100 << 0;
        // In thousandths, 2000000000 stands for 2000000.000 and still fits a 32-bit int, whose
        // limit is 2147483647.
        QTest::newRow("alarms and scaling beyond 99999")
            << 1 << 31 << QList<int>{150000000, -1500000000, 2000000000, -300000000, 1000, 0} << 100 << 0;
        // 25000 and -15000 hundredths are 250.00 V and -150.00 V.
        QTest::newRow("voltage range beyond 100 V")
            << 1 << 31 << QList<int>{100000, 0, 100000, 0, 25000, -15000} << 100 << 0;
        QTest::newRow("current range beyond 100 mA")
            << 2 << 31 << QList<int>{100000, 0, 100000, 0, 15000, -12000} << 100 << 0;
        QTest::newRow("deadband beyond 9999") << 1 << 31 << usual << 1500000 << 0;
        QTest::newRow("thermocouple offset beyond 999") << 0 << 2 << usual << 100 << 5000;
    }
    void writeAfterReadChangesNothing()
    {
        QFETCH(int, inputClass);
        QFETCH(int, unitsCode);
        QFETCH(QList<int>, values);
        QFETCH(int, deadband);
        QFETCH(int, tcOffset);
        setUp(650, inputClass);
        testing::PopupRecorder popups;
        // Starts from the simulator's defaults and overwrites scaling and range for the row's
        // class only. The other class's values keep their defaults and are compared as well, so a
        // write that touched them would fail.
        sim::MeterState m;
        m.inputClass = inputClass;
        m.unitsCode = unitsCode;
        m.alarmHigh = values[0];
        m.alarmLow = values[1];
        (inputClass == 2 ? m.currScaleHigh : m.voltScaleHigh) = values[2];
        (inputClass == 2 ? m.currScaleLow : m.voltScaleLow) = values[3];
        (inputClass == 2 ? m.currRangeHigh : m.voltRangeHigh) = values[4];
        (inputClass == 2 ? m.currRangeLow : m.voltRangeLow) = values[5];
        m.deadband = deadband;
        m.tcOffset = tcOffset;
        meter_->setState(m);
        // The read must come first: it replaces the values setUp() put on the page with the
        // meter's own. Without it the write would send the values from setUp().
        QCOMPARE(device::window::ReadStatus(testing::session()), 1);
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        const sim::MeterState after = meter_->state();
        // The fields are compared one at a time so that a failure names the field. The comparison
        // of the whole state at the end covers the rest.
        QCOMPARE(after.unitsCode, m.unitsCode);
        QCOMPARE(after.alarmHigh, m.alarmHigh);
        QCOMPARE(after.alarmLow, m.alarmLow);
        QCOMPARE(after.voltScaleHigh, m.voltScaleHigh);
        QCOMPARE(after.voltScaleLow, m.voltScaleLow);
        QCOMPARE(after.currScaleHigh, m.currScaleHigh);
        QCOMPARE(after.currScaleLow, m.currScaleLow);
        QCOMPARE(after.voltRangeHigh, m.voltRangeHigh);
        QCOMPARE(after.voltRangeLow, m.voltRangeLow);
        QCOMPARE(after.currRangeHigh, m.currRangeHigh);
        QCOMPARE(after.currRangeLow, m.currRangeLow);
        QCOMPARE(after.deadband, m.deadband);
        QCOMPARE(after.tcOffset, m.tcOffset);
        QVERIFY(after == m);
    }

    // A value no field can hold (here from a file): the write names the
    // field and sends nothing.  Once the user sets the field, it writes.
    void valueBeyondItsFieldIsNotWritten()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        testing::session().model.Settle();
        editor::SettingsArray changed = testing::session().model.Array();
        changed[0] = 1;
        // Far beyond what the meter's thousandths could hold either: 5e11 would be 5e14 as a whole
        // number.
        changed[7] = 5e11f; // alarm high
        testing::session().model.SetArray(changed);
        files::window::ApplySettingsArray(testing::session());
        // Taken after the values have been applied, so the later comparison shows that the refused
        // write itself changed nothing.
        const auto arrayBefore = testing::session().model.Array();
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QVERIFY(meter_->received().empty());
        // No popup at all: the field is checked before the user is asked to confirm.
        QVERIFY(popups.calls.empty());
        QCOMPARE(testing::statusText(),
                 std::string("Not written: Alarm High holds a value beyond what its field can show."));
        // The setting keeps the value it was given and is not clipped to the field's limit.
        QCOMPARE(testing::session().model.Settings().alarmHigh, 5e11f);
        QCOMPARE(testing::session().model.Array(), arrayBefore);
        verifyUnlocked();

        QDoubleSpinBox *alarmHigh = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            alarmHigh = alarmHigh ? alarmHigh : top->findChild<QDoubleSpinBox *>("INPUT_ALARM_HIGH");
        QVERIFY(alarmHigh);
        // The value is set on the widget itself and not through SetCtrlVal, so that the program
        // learns of it through the widget's change signal, as it does when a user types.
        alarmHigh->setValue(150.5); // the user's edit
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        QCOMPARE(meter_->state().alarmHigh, 150500);
    }

    // A reply without its text: everything is still sent; nothing is marked.
    void replyWithoutItsTextGoesOn()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        const auto arrayBefore = testing::session().model.Array();
        // The hook runs when a command arrives, and a reply set there is used for the command
        // after it. Arming on AVH therefore spoils the answer to AVL. Searching backwards from
        // position 0 is a test for the beginning of the text, so the number after AVH does not
        // matter.
        onCommand_ = [this](const std::string &c) {
            if (c.rfind("AVH", 0) == 0)
                meter_->setNextReply("%NAK\r"); // for AVL
        };
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        // Twelve is the full voltage sequence for a panel-mount meter, so the seven commands after
        // AVL were still sent.
        QCOMPARE(meter_->received().size(), size_t(12));
        QCOMPARE(testing::statusText(), std::string("Configuration incomplete or failed!"));
        QCOMPARE(testing::session().model.Array(), arrayBefore);
        int colour = -1;
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_LABEL_BGCOLOR, &colour);
        // A transparent background means that the unit did not get the mark of a successful write.
        QCOMPARE(colour, VAL_TRANSPARENT);
        QCOMPARE(testing::session().model.Settings().scaleHigh, 99.999f); // every field took its control's value
        verifyUnlocked();
    }

    // No reply: the sequence stops at that step and sends nothing more.
    void noReplyStopsAtThatStep()
    {
        setUp(650, 1);
        // Shortens the wait for the reply that will not come, so that the test stays quick.
        testing::session().connection.link.Timing().readTimeout = 0.3;
        testing::PopupRecorder popups;
        // Gives the setting a value different from the -5.5 in its control. If the write reached
        // the low alarm, it would replace the 42, so finding 42 afterwards shows that this step
        // did not run.
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.alarmLow = 42.0f; });
        onCommand_ = [this](const std::string &c) {
            // One reply only is withheld. Should the sequence go on after the timeout, the meter
            // would answer again and the extra commands would appear in the received list.
            if (c.rfind("DPV", 0) == 0)
                meter_->setFault(sim::Fault::NoReply, 1); // for AVH
        };
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        // Leaves time for a further command to arrive, so that the next check would not miss one
        // sent late.
        QTest::qWait(100);
        QCOMPARE(meter_->received(), (Commands{"IP1", "EU31", "DPV1", "AVH150.500"}));
        QCOMPARE(testing::statusText(), std::string("Timeout: the meter did not answer in time."));
        // The step that got no answer had already taken its control's value into the settings;
        // only the steps after it were left out.
        QCOMPARE(testing::session().model.Settings().alarmHigh, 150.5f);
        QCOMPARE(testing::session().model.Settings().alarmLow, 42.0f);
        verifyUnlocked();
    }

    // An empty reply ("%" then carriage return) part-way: the operation ends
    // with its own failure text, not with its progress text left standing.
    void emptyReplyEndsWithTheFailureText_data()
    {
        // The button's id also selects the callback to run. An empty `emptyAfter` means that the
        // first reply is the empty one; otherwise it is the reply after the command beginning with
        // that text.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("emptyAfter");
        QTest::addColumn<QString>("status");
        QTest::newRow("configuration write") << int(INPUT_SET) << "AVH"
                                             << "Configuration incomplete or failed!";
        QTest::newRow("talk interval") << int(PORT_TALK_SET) << ""
                                       << "Talk time set incomplete or failed!";
        QTest::newRow("factory defaults") << int(INPUT_DEFAULTS) << ""
                                          << "Factory defaults process incomplete or failed!";
        QTest::newRow("class change") << int(INPUT_CLASS_RING) << ""
                                      << "Configuration incomplete or failed!";
    }
    void emptyReplyEndsWithTheFailureText()
    {
        QFETCH(int, button);
        QFETCH(QString, emptyAfter);
        QFETCH(QString, status);
        setUp(650, 1);
        testing::PopupRecorder popups;
        if (emptyAfter.isEmpty()) {
            // No hook is needed here: set before the operation starts, the reply goes to its first
            // command.
            meter_->setNextReply("%\r");
        } else {
            // The text is captured by value, because the hook is stored in a member and called
            // after this block has ended.
            onCommand_ = [this, emptyAfter](const std::string &c) {
                if (c.rfind(emptyAfter.toStdString(), 0) == 0)
                    meter_->setNextReply("%\r");
            };
        }
        const auto arrayBefore = testing::session().model.Array();
        const CtrlCallback callback = button == INPUT_SET          ? device::window::InputSet
                                      : button == PORT_TALK_SET    ? device::window::TisSet
                                      : button == INPUT_CLASS_RING ? device::window::TypeRing
                                                                   : device::window::FactoryDefaults;
        // The talk interval's button is on the Port page, the other three controls on the Input
        // page.
        press(callback, button == PORT_TALK_SET ? testing::panels().portPage : testing::panels().inputPage, button);
        QCOMPARE(QString::fromStdString(testing::statusText()), status);
        QCOMPARE(testing::session().model.Array(), arrayBefore); // nothing claims success
        // A confirmation is allowed but not required, so an operation that asks nothing passes
        // too.
        for (const auto &c : popups.calls)
            QCOMPARE(int(c.kind), int(PopupCall::Confirm)); // no error popup either
        verifyUnlocked();
    }

    void answeringNoSendsNothing()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        // Zero stands for the answer No.
        popups.confirmAnswer = 0;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QVERIFY(meter_->received().empty());
        QCOMPARE(testing::statusText(), std::string("Set cancelled!"));
        verifyUnlocked();
    }

    void detectsFirstAndAsksNothingWithoutAMeter()
    {
        setUp(650, 1);
        // Undoes the detection made by setUp(), so each operation has to look for the meter before
        // anything else.
        testing::session().connection.meter.deviceModel = 0;
        testing::session().connection.link.Timing().readTimeout = 0.3;
        // Given without a count, the fault stays in force, so all three operations go unanswered.
        meter_->setFault(sim::Fault::NoReply);
        testing::PopupRecorder popups;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET);
        press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS);
        // Each of the three operations contributes a single VR: it asks once, gets no answer and
        // gives up without sending its own command.
        QCOMPARE(meter_->received(), (Commands{"VR", "VR", "VR"}));
        for (const auto &c : popups.calls)
            QVERIFY(c.kind == PopupCall::Message); // no confirmation was asked
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
        verifyUnlocked();
    }

    // Each operation keeps the user off its page (and a status read off
    // Done) for every command it sends, not only before and after.
    void locksHeldWhileTheMeterIsTalkedTo_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("commands");
        // The number of commands each operation sends: twelve for the panel-mount voltage write,
        // one TIS, DEF followed by CK for the reset, and one CK for a read.
        QTest::newRow("write") << 0 << 12;
        QTest::newRow("talk interval") << 1 << 1;
        QTest::newRow("factory reset") << 2 << 2;
        QTest::newRow("status read") << 3 << 1;
    }
    void locksHeldWhileTheMeterIsTalkedTo()
    {
        QFETCH(int, operation);
        QFETCH(int, commands);
        setUp(650, 1);
        testing::PopupRecorder popups;
        // The status read locks the page shown (here the Port page) and Done.
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, operation == 3 ? 3 : 1);
        const int page = operation == 1 || operation == 3 ? testing::panels().portPage : testing::panels().inputPage;
        // The control number -1 stands for the page as a whole. The list decides what must be
        // locked whenever a command arrives.
        std::vector<std::pair<int, int>> watched{{page, -1}};
        if (operation == 3)
            watched.push_back({testing::panels().mainPanel, MAIN_DONE});
        {
            // The watch lives in its own block, so it covers the operation and has ended before
            // the unlocked state is checked.
            testing::LockWatch watch(watched);
            switch (operation) {
            case 0: press(device::window::InputSet, testing::panels().inputPage, INPUT_SET); break;
            case 1: press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET); break;
            case 2: press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS); break;
            case 3: QCOMPARE(device::window::ReadStatus(testing::session()), 1); break;
            }
            // The exact count matters as much as the zero below: a watch that saw no commands
            // would also report none as unlocked.
            QCOMPARE(watch.commands, commands);
            QCOMPARE(watch.unlockedCommands, 0);
        }
        verifyUnlocked();
    }

    void talkInterval_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("sent");
        // The meter takes the interval as twice the number of seconds, so 5 s is sent as TIS10 and
        // 255 s as TIS510.
        QTest::newRow("0 s") << 0 << "TIS0";
        QTest::newRow("5 s") << 5 << "TIS10";
        QTest::newRow("255 s") << 255 << "TIS510";
    }
    void talkInterval()
    {
        QFETCH(int, seconds);
        QFETCH(QString, sent);
        setUp(650, 1);
        testing::PopupRecorder popups;
        SetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, seconds);
        press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET);
        QCOMPARE(meter_->received(), Commands{sent.toStdString()});
        QCOMPARE(testing::statusText(), std::string("Talk time set OK!"));
        // Slot 16 keeps the seconds as entered, not the doubled number that was sent.
        QCOMPARE(testing::session().model.Array()[16], float(seconds));
        verifyUnlocked();
    }

    void talkIntervalWithoutAcknowledgement()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        // The talk interval is a single command, so this is the reply to TIS itself.
        meter_->setNextReply("%NAK\r");
        press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET);
        QCOMPARE(testing::statusText(), std::string("Talk time set incomplete or failed!"));
    }

    void factoryDefaults()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        // The first half answers No and the second half Yes in the same window. Because the
        // refusal sends nothing, the received list checked later holds only the second run.
        popups.confirmAnswer = 0;
        press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS);
        QVERIFY(meter_->received().empty());
        QCOMPARE(testing::statusText(), std::string("Factory defaults cancelled!"));
        QCOMPARE(popups.calls.back().title, std::string("Warning"));
        QCOMPARE(popups.calls.back().message, std::string("Are you sure you want to restore to factory defaults?"));

        popups.confirmAnswer = 1;
        sim::MeterState changed;
        // Moves the meter away from its defaults first; otherwise a reset that did nothing would
        // pass.
        changed.alarmHigh = 5000;
        meter_->setState(changed);
        press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS);
        // DEF resets the meter and CK reads it back, which is how the page gets the restored
        // values.
        QCOMPARE(meter_->received(), (Commands{"DEF", "CK"}));
        QCOMPARE(testing::statusText(), std::string("Factory defaults restored OK!"));
        // Compares with the default of a new simulator state, converted from thousandths, so the
        // test does not repeat the number.
        QCOMPARE(testing::session().model.Settings().alarmHigh, float(sim::MeterState{}.alarmHigh) / 1000);
        verifyUnlocked();
    }

    // The reset is acknowledged but the read-back fails: its text stays last.
    void factoryDefaultsWithAFailedReadBack()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        onCommand_ = [this](const std::string &c) {
            // Arming on DEF leaves its own acknowledgement intact and spoils the answer to the CK
            // that follows.
            if (c == "DEF")
                meter_->setNextReply("%NAK\r");
        };
        press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS);
        QCOMPARE(testing::statusText(), std::string("Incorrect Response or miscongigured Unit!"));
        verifyUnlocked();
    }

    void classAndTypeChanges_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("ringClass");
        QTest::addColumn<int>("tcType");
        QTest::addColumn<QString>("sent");
        // The thermocouple type is sent only to a panel-mount meter: type 1 gives IP0J there but
        // plain IP0 on a standard one. For voltage it plays no part.
        QTest::newRow("voltage") << 650 << 1 << 0 << "IP1";
        QTest::newRow("thermocouple, standard") << 420 << 0 << 1 << "IP0";
        QTest::newRow("thermocouple J, panel-mount") << 650 << 0 << 1 << "IP0J";
    }
    void classAndTypeChanges()
    {
        QFETCH(int, version);
        QFETCH(int, ringClass);
        QFETCH(int, tcType);
        QFETCH(QString, sent);
        // Starts in a class other than the one under test, so that the operation is a real change:
        // 2 when the row goes to class 1, and 1 when it goes to class 0.
        setUp(version, ringClass == 1 ? 2 : 1);
        testing::PopupRecorder popups;
        SetCtrlVal(testing::panels().inputPage, INPUT_TC_TYPE, tcType);
        // The ring is moved before the callback runs, because the callback takes the new class
        // from the control.
        SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, ringClass);
        press(device::window::TypeRing, testing::panels().inputPage, INPUT_CLASS_RING);
        // Once the class command is acknowledged, the meter is read back with CK. This is why the
        // final status text is that of a status read.
        QCOMPARE(meter_->received(), (Commands{sent.toStdString(), "CK"}));
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        QCOMPARE(testing::session().model.Settings().inputClass, ringClass);
    }

    void typeRingWithoutAcknowledgementStaysOnTheClass()
    {
        setUp(650, 1);
        testing::PopupRecorder popups;
        meter_->setNextReply("%NAK\r");
        SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, 2);
        press(device::window::TypeRing, testing::panels().inputPage, INPUT_CLASS_RING);
        // Without the acknowledgement there is no read-back, so no CK follows.
        QCOMPARE(meter_->received(), Commands{"IP2"});
        QCOMPARE(testing::statusText(), std::string("Configuration incomplete or failed!"));
        // The page stays on the class the user picked, and the current ranges are usable although
        // the meter did not confirm.
        QCOMPARE(testing::session().model.Settings().inputClass, 2);
        // Starts at 1, the opposite of the expected value, so the check cannot pass if the
        // attribute is not delivered.
        int dimmedIrange = 1;
        GetCtrlAttribute(testing::panels().inputPage, INPUT_IRANGE_TREE, ATTR_DIMMED, &dimmedIrange);
        QCOMPARE(dimmedIrange, 0);
    }

    // A wheel notch over a ring that talks to the meter, without a click and
    // without focus, changes nothing and sends nothing.
    void wheelOverARingSendsNothing_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("inputClass");
        QTest::newRow("class ring") << int(INPUT_CLASS_RING) << 1;
        // Needs the thermocouple class, so that the type ring is enabled.
        QTest::newRow("thermocouple type ring") << int(INPUT_TC_TYPE) << 0;
    }
    void wheelOverARingSendsNothing()
    {
        QFETCH(int, ring);
        QFETCH(int, inputClass);
        setUp(650, inputClass);
        testing::PopupRecorder popups;
        DisplayPanel(testing::panels().mainPanel);
        QComboBox *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!box)
                box = top->findChild<QComboBox *>(controlName(ring));
        // A disabled ring would ignore the wheel anyway, and a focused one is a different case, so
        // both are ruled out before the wheel is turned.
        QVERIFY(box && box->isEnabled() && !box->hasFocus());
        const int before = box->currentIndex();
        // One notch in each direction, since a ring at the end of its list could move only one
        // way. Qt counts 120 units to a notch.
        for (int notch : {-120, 120}) {
            const QPointF at = box->rect().center();
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
        // Lets queued events run and gives any command time to reach the meter before the checks.
        QTest::qWait(50);
        QCOMPARE(box->currentIndex(), before);
        QVERIFY(meter_->received().empty());
        QCOMPARE(testing::session().model.Settings().inputClass, inputClass);
    }

    void thermocoupleTypeRing()
    {
        setUp(650, 0);
        testing::PopupRecorder popups;
        SetCtrlVal(testing::panels().inputPage, INPUT_TC_TYPE, 2);
        press(device::window::TcRing, testing::panels().inputPage, INPUT_TC_TYPE);
        // Type 2 is sent as the letter T, followed by the read-back.
        QCOMPARE(meter_->received(), (Commands{"IP0T", "CK"}));
        QCOMPARE(meter_->state().tcType, 2);
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
    }

    // The meter holds what the page shows; then the page is edited.  The
    // question lists exactly the edited fields as changes, and the write
    // sends what it sent before the question had a list.
    void previewListsTheChangedFields_data()
    {
        QTest::addColumn<double>("alarmHigh");
        QTest::addColumn<int>("lowAlarmOn");
        QTest::addColumn<Commands>("changes");
        QTest::newRow("nothing edited") << 150.5 << 0 << Commands{};
        QTest::newRow("set point") << 200.0 << 0 << Commands{"  Alarm High: meter 150.500, new 200.000"};
        // The changes are listed in the order of the write, the high alarm before the low alarm's
        // switch.
        QTest::newRow("set point and switch")
            << 150.25 << 1 << Commands{"  Alarm High: meter 150.500, new 150.250", "  Low alarm on: meter off, new on"};
    }
    void previewListsTheChangedFields()
    {
        QFETCH(double, alarmHigh);
        QFETCH(int, lowAlarmOn);
        QFETCH(Commands, changes);
        setUp(650, 1);
        testing::PopupRecorder popups;
        // Write once so the meter holds the page; that write is then known.
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        // Everything recorded for the first write is dropped, and the wire observer is created
        // only afterwards, so the checks below see the second write alone.
        meter_->clearReceived();
        popups.calls.clear();

        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, alarmHigh);
        SetCtrlVal(testing::panels().inputPage, INPUT_LOW_ALARM_ON, lowAlarmOn);
        const WireBytes wire;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(popups.calls.size(), size_t(1));
        const std::string question = popups.calls[0].message;
        const auto lines = linesOf(question);
        QCOMPARE(lines.front(), std::string("Set the QX-2700 with these settings?"));
        // With nothing edited the question says "no changes" and has no list of changes.
        if (changes.empty()) {
            QVERIFY(std::find(lines.begin(), lines.end(), "no changes") != lines.end());
            QVERIFY(section(question, "Changes:").empty());
        } else {
            QCOMPARE(section(question, "Changes:"), changes);
            // Changed fields first, every other field of the write after them.
            QVERIFY(question.find("Changes:") < question.find("Unchanged:"));
        }
        // Each field of the write is listed exactly once: with two changes, ten fields remain
        // unchanged, which adds up to the twelve of this sequence.
        QCOMPARE(section(question, "Unchanged:").size() + changes.size(), device::WriteSequence(1, true).size());
        // The write sends the full sequence and not only the edited fields. With 150.25 and the
        // switch on, this list contains AVH150.250 and LAVE.
        const Commands sent{"IP1",       "EU31",
                            "DPV1",      "AVH" + comms::FixedText(alarmHigh, 3),
                            "AVL-5.500", lowAlarmOn ? "LAVE" : "LAVD",
                            "HAVE",      "R1L1.000",
                            "R1H5.000",  "AOD1.25",
                            "RVL-2.500", "RVH99.999"};
        QCOMPARE(meter_->received(), sent);
        QCOMPARE(wire.bytes, onTheWire(sent));
    }

    // What a status read brings counts as known too; a port change or a
    // fresh start does not, and the question says so.
    void previewSaysWhenTheMeterIsNotKnown_data()
    {
        // The two flags choose what happens before the question: nothing, a read, or a read
        // followed by a port change. The last must make the program forget what the read brought.
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("changePort");
        QTest::addColumn<QString>("says");
        QTest::newRow("start-up") << false << false << "The meter has not been read since start-up";
        QTest::newRow("read") << true << false << "Changes:";
        QTest::newRow("port changed") << true << true << "The meter has not been read since the port changed";
    }
    void previewSaysWhenTheMeterIsNotKnown()
    {
        QFETCH(bool, read);
        QFETCH(bool, changePort);
        QFETCH(QString, says);
        setUp(650, 1);
        testing::PopupRecorder popups;
        // Refusing keeps the write from sending anything, so a command that arrived could only
        // come from preparing the question.
        popups.confirmAnswer = 0;
        if (read)
            QVERIFY(device::window::ReadStatus(testing::session())); // the meter's factory settings
        // The port stays connected to the same simulated meter: its device is given for port 1
        // through the environment before the selection callback runs. What the program knew is
        // dropped all the same.
        if (changePort) {
            ::setenv("QUILLSPAN_COM1", meter_->devicePath().c_str(), 1);
            SetCtrlVal(testing::panels().portPage, PORT_COM, 1);
            press(ComSelect, testing::panels().portPage, PORT_COM);
        }
        SetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, 321.0);
        // Removes the CK of a preceding read, which would otherwise fail the check that nothing
        // was sent.
        meter_->clearReceived();
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QVERIFY(meter_->received().empty()); // the question asks the meter nothing
        const std::string question = popups.calls.back().message;
        QVERIFY2(question.find(says.toStdString()) != std::string::npos, question.c_str());
        // Without a known meter there is nothing to compare, so each line shows only the new
        // value.
        if (!read || changePort) {
            QVERIFY(question.find("Changes:") == std::string::npos);
            QVERIFY(question.find("  Alarm High: 321.000") != std::string::npos); // what will be sent
        }
    }

    // The question names fields and codes as the page names them, whatever
    // the class.
    void previewNamesCodes_data()
    {
        QTest::addColumn<int>("inputClass");
        QTest::addColumn<int>("decimalPoint");
        QTest::addColumn<int>("unitsCode"); // the marked item's tag
        // The second entry must be the units and the third the decimal point, because the second
        // half of the test picks them by position.
        QTest::addColumn<Commands>("named");
        QTest::newRow("thermocouple") << 0 << 0 << 2
                                      << Commands{"  Input type: Thermocouple", "  Engineering units: °F",
                                                  "  Decimal point: x", "  Low alarm on: off", "  High alarm on: on"};
        QTest::newRow("voltage") << 1 << 2 << 35
                                 << Commands{"  Input type: DC Voltage", "  Engineering units: psi",
                                             "  Decimal point: x.xx"};
        QTest::newRow("current") << 2 << 3 << 14
                                 << Commands{"  Input type: DC Current", "  Engineering units: mA",
                                             "  Decimal point: x.xxx"};
    }
    void previewNamesCodes()
    {
        QFETCH(int, inputClass);
        QFETCH(int, decimalPoint);
        QFETCH(int, unitsCode);
        QFETCH(Commands, named);
        setUp(650, inputClass);
        // Only the settings are changed here, not the ring: the question takes the decimal point
        // from the settings.
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.decimalPoint = decimalPoint; });
        (inputClass == 0 ? testing::session().selection.tcUnitsItem : testing::session().selection.unitsItem) =
            unitsItemOf(inputClass == 0 ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE, unitsCode);
        testing::PopupRecorder popups;
        popups.confirmAnswer = 0;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        const std::string question = popups.calls.back().message;
        const auto lines = linesOf(question);
        for (const std::string &line : named)
            QVERIFY2(std::find(lines.begin(), lines.end(), line) != lines.end(), (line + "\n" + question).c_str());

        // Against a known meter, both sides are named.
        popups.confirmAnswer = 1;
        // This write goes through, and from then on the program knows what the meter holds, so the
        // next question can show both sides.
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        // Decimal point 1 and units code 4 differ from the starting values of each row, so both
        // fields are changes whatever the class.
        testing::session().model.EditSettings([&](editor::DeviceSettings &d) { d.decimalPoint = 1; });
        (inputClass == 0 ? testing::session().selection.tcUnitsItem : testing::session().selection.unitsItem) =
            unitsItemOf(inputClass == 0 ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE, 4);
        popups.confirmAnswer = 0;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        const auto changes = section(popups.calls.back().message, "Changes:");
        QCOMPARE(changes.size(), size_t(2));
        // Takes the text after the first colon and space: "  Engineering units: psi" gives "psi",
        // and the expected line becomes "  Engineering units: meter psi, new °R".
        const auto valueOf = [](const std::string &line) { return line.substr(line.find(": ") + 2); };
        QCOMPARE(changes[0], "  Engineering units: meter " + valueOf(named[1]) + ", new °R");
        QCOMPARE(changes[1], "  Decimal point: meter " + valueOf(named[2]) + ", new x.x");
    }

    // On screen the numbers are the user's ("150,500" in German); on the
    // wire they stay the meter's.
    void screenNumbersFollowTheLocale()
    {
        setUp(650, 1);
        // A default-constructed QLocale is a copy of the current default. The guard two lines
        // below puts it back on each way out, including a failed check.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        testing::PopupRecorder popups;
        const WireBytes wire;
        press(device::window::InputSet, testing::panels().inputPage, INPUT_SET);
        QCOMPARE(testing::statusText(), std::string("Configuration OK!"));
        const auto lines = linesOf(popups.calls.back().message);
        // Two of these have three decimals and the deadband two, as on the wire; only the decimal
        // separator differs.
        for (const char *line : {"  Alarm High: 150,500", "  Scaling Low: -2,500", "  Alarm Deadband: 1,25"})
            QVERIFY2(std::find(lines.begin(), lines.end(), line) != lines.end(), line);
        // The carriage return is part of the search, so the number is checked up to its last
        // digit.
        QVERIFY2(wire.bytes.find("AVH150.500\r") != std::string::npos, wire.bytes.c_str());

        std::vector<std::string> summary;
        int count = 0;
        GetNumTextBoxLines(testing::panels().configPage, CONFIG_SUMMARY, &count);
        // Each call adds an empty string and passes its address, so the line is written straight
        // into the list.
        for (int i = 0; i < count; ++i)
            GetTextBoxLine(testing::panels().configPage, CONFIG_SUMMARY, i, &summary.emplace_back());
        for (const char *line : {"Voltage Range High = 5,00v", "Alalrm High = 150,500 - Enabled: yes",
                                 "Scaling High = 99,999", "Alarm Deadband = 1,25"})
            QVERIFY2(std::find(summary.begin(), summary.end(), line) != summary.end(), line);
        // What a save writes does not depend on the locale.
        QCOMPARE(testing::session().model.Array()[7], 150.5f);
    }

    void sequenceTableCounts()
    {
        // The arguments are the input class and whether the meter is panel-mount. The sizes agree
        // with the lists in sequences_data(): seven thermocouple commands plus two, and eleven for
        // voltage or current plus one. Class 3 has only two steps.
        QCOMPARE(device::WriteSequence(0, true).size(), size_t(9));
        QCOMPARE(device::WriteSequence(0, false).size(), size_t(7));
        QCOMPARE(device::WriteSequence(1, true).size(), size_t(12));
        QCOMPARE(device::WriteSequence(2, false).size(), size_t(11));
        QCOMPARE(device::WriteSequence(3, true).size(), size_t(2));
    }
};

// Creates the application object the widgets need and runs the test class. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(ConfigWriteTest)
#include "test_config_write.moc"
