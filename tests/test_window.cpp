// SPDX-License-Identifier: MIT
// The window definition against the code's list of controls and callbacks,
// and start-up of the whole window.
#include "support/WindowFixture.h"

#include "comms/PortErrors.h"
#include "shell/ResourceFiles.h"
#include "shell/app/CallbackTable.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <tuple>

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Loads the window definition and checks it against the table of controls, the registered
// callbacks and the item-list rules that other code relies on, then runs start-up with an absent
// device, with a running meter and with an unreachable display. The free functions give the Qt
// class expected for a control kind, find a widget by object name and read callback names out of a
// .ui file. Tests share one session, one set of panel handles and the process environment, so a
// port variable is set before start-up runs. Closing the window after each test lets the next one
// load it afresh.
const char *qtClassOf(ControlKind kind)
{
    // Panel, Page, Timer and Group map to QWidget, which every widget inherits, so for these kinds
    // the class check proves no more than that the widget exists.
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::Page: return "QWidget";
    case ControlKind::Tab: return "QTabWidget";
    case ControlKind::Button: return "QPushButton";
    case ControlKind::Ring: return "QComboBox";
    case ControlKind::Tree: return "QTreeWidget";
    case ControlKind::FloatNumeric: return "QDoubleSpinBox";
    case ControlKind::IntNumeric: return "QSpinBox";
    case ControlKind::CheckBox: return "QCheckBox";
    case ControlKind::TextBox: return "QPlainTextEdit";
    case ControlKind::HelpText: return "QTextBrowser";
    case ControlKind::String: return "QLineEdit";
    case ControlKind::Label: return "QLabel";
    case ControlKind::PictureRing: return "QStackedWidget";
    case ControlKind::Timer:
    case ControlKind::Group: return "QWidget";
    }
    return "";
}

// Searches the top-level windows one by one, because panels loaded separately need not sit under
// the main window. findChild looks only below the widget it is called on, so each window's own
// name is compared first. The first match wins; with no match the result is null.
QWidget *findAnywhere(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            return top;
        if (QWidget *w = top->findChild<QWidget *>(QString::fromLatin1(name)))
            return w;
    }
    return nullptr;
}

// The "callback" property of every widget in a .ui file.
QStringList callbacksNamedIn(const QString &path)
{
    // A file that cannot be opened gives an empty list, the same as a file without callbacks, so
    // the caller has to check for names it knows are there.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    QXmlStreamReader xml(&file);
    // atEnd() is also true after a parse error, so a malformed file ends the loop with the names
    // gathered up to that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("property") &&
            xml.attributes().value("name") == QLatin1String("callback")) {
            // The name sits one level deeper, in the element that holds the property's value. For
            // a property "callback" whose string child reads DoneCallback, this steps to the child
            // and the next line takes "DoneCallback".
            xml.readNextStartElement();
            names << xml.readElementText();
        }
    }
    return names;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, including one that a failed QVERIFY left early,
    // so no window is carried over into the next test. Environment variables are not reset here.
    void cleanup() { testing::closeWindow(); }

    void definitionHoldsEveryControl()
    {
        qputenv("QUILLSPAN_AUTOMATION_IDS", "1"); // descriptions are control names
        QVERIFY(testing::loadWindow());
        // These panels are loaded in addition to the window so that table entries on them have a
        // widget to be found. A handle above 0 means the load worked.
        const int password = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        const int recordDialog = LoadPanel(0, kWindowFile, CALREC_PANEL);
        QVERIFY(recordDialog > 0);
        QVERIFY(password > 0);
        const int intro = LoadPanel(0, "animation.ui", INTRO_PANEL);
        QVERIFY(intro > 0);
        const int traffic = LoadPanel(0, kWindowFile, TRAFFIC_PANEL);
        QVERIFY(traffic > 0);
        int count = 0;
        const ControlInfo *table = controlTable(&count);
        for (int i = 0; i < count; ++i) {
            const ControlInfo &c = table[i];
            QWidget *w = findAnywhere(c.name);
            QVERIFY2(w, c.name);
            // inherits() accepts subclasses too, so a specialised widget passes as long as it
            // derives from the expected Qt class.
            QVERIFY2(w->inherits(qtClassOf(c.kind)), c.name);
            QCOMPARE(w->accessibleDescription(), QString::fromLatin1(c.name));
            if (c.kind != ControlKind::Panel && c.kind != ControlKind::Page) {
                // On the panel the list says, as a control of that panel.
                const int expected = PanelOfControl(c.panel);
                // The test for expected > 0 matters: two lookups that both failed could give equal
                // results and pass the comparison.
                QVERIFY2(PanelOfControl(c.id) == expected && expected > 0, c.name);
            }
            // Kinds that carry a text or title of their own are excused from the accessible name.
            // Others, such as a ring or a numeric field, have nothing else for a screen reader to
            // announce.
            const bool hasOwnText = c.kind == ControlKind::Label || c.kind == ControlKind::Button ||
                                    c.kind == ControlKind::CheckBox || c.kind == ControlKind::Panel ||
                                    c.kind == ControlKind::Page;
            if (!hasOwnText)
                QVERIFY2(!w->accessibleName().isEmpty(), c.name);
        }
        DiscardPanel(password);
        DiscardPanel(traffic);
        DiscardPanel(recordDialog);
        DiscardPanel(intro);
        qunsetenv("QUILLSPAN_AUTOMATION_IDS");
    }

    void everyCallbackNamedIsOneTheProgramHas()
    {
        shell::app::RegisterProgramNames(testing::session()); // whether or not a window was loaded before
        QStringList named;
        for (const char *file : {kWindowFile, "animation.ui"}) {
            const std::string path = shell::FindResourceFile(file);
            QVERIFY(!path.empty());
            named += callbacksNamedIn(QString::fromStdString(path));
        }
        // Guards against an empty pass: if the files yielded no names, the loop below would check
        // nothing and succeed.
        QVERIFY(named.contains("DoneCallback") && named.contains("IntroTimer"));
        for (const QString &name : named)
            QVERIFY2(LookupCallback(name.toStdString()), qPrintable(name));
    }

    void rulesOfTheItemLists()
    {
        QVERIFY(testing::loadWindow());
        // Ring values are the item indexes where the code reads one or the other.
        for (int ring : {INPUT_CLASS_RING, INPUT_TC_TYPE, INPUT_DECIMAL_RING}) {
            int n = 0;
            GetNumListItems(testing::panels().inputPage, ring, &n);
            for (int i = 0; i < n; ++i) {
                // Starts at -1, which equals no index, so a value left unset fails the comparison.
                int value = -1;
                GetValueFromIndex(testing::panels().inputPage, ring, i, &value);
                QCOMPARE(value, i);
            }
        }
        int n = 0;
        GetNumListItems(testing::panels().inputPage, INPUT_CLASS_RING, &n);
        QCOMPARE(n, 3);
        GetNumListItems(testing::panels().inputPage, INPUT_DECIMAL_RING, &n);
        QCOMPARE(n, 2);
        // Units: unique codes 0..255; a group heading is followed by its first unit.
        for (int tree : {INPUT_UNITS_TREE, INPUT_TC_UNITS_TREE}) {
            QSet<int> codes;
            GetNumListItems(testing::panels().inputPage, tree, &n);
            for (int i = 0; i < n; ++i) {
                int parent = 0;
                GetTreeItemParent(testing::panels().inputPage, tree, i, &parent);
                std::string tag;
                GetTreeItemTag(testing::panels().inputPage, tree, i, &tag);
                // A top-level item in this tree is a heading and has no code to check. The item
                // after it must name it as parent: for a heading at index 0, item 1 has parent 0.
                // In the thermocouple tree top-level items are units themselves and go on to the
                // code check.
                if (parent < 0 && tree == INPUT_UNITS_TREE) {
                    int next = -2;
                    GetTreeItemParent(testing::panels().inputPage, tree, i + 1, &next);
                    QCOMPARE(next, i);
                    continue;
                }
                // toInt() gives 0 for text that is no number, and 0 is a valid code, so only ok
                // tells the two apart. The set is made anew for each tree, so both trees may use
                // the same code.
                bool ok = false;
                const int code = QString::fromStdString(tag).toInt(&ok);
                QVERIFY2(ok && code >= 0 && code <= 255, tag.c_str());
                QVERIFY2(!codes.contains(code), tag.c_str());
                codes.insert(code);
            }
            // The item chosen in the definition is a unit.
            int chosen = -1, parent = -1;
            // In the grouped tree the chosen item must have a parent, which rules out a heading;
            // in the thermocouple tree any valid index will do.
            GetCtrlIndex(testing::panels().inputPage, tree, &chosen);
            GetTreeItemParent(testing::panels().inputPage, tree, chosen, &parent);
            QVERIFY(chosen >= 0 && (tree == INPUT_TC_UNITS_TREE || parent >= 0));
        }
        GetNumListItems(testing::panels().inputPage, INPUT_VRANGE_TREE, &n);
        QCOMPARE(n, 3);
        GetNumListItems(testing::panels().inputPage, INPUT_IRANGE_TREE, &n);
        QCOMPARE(n, 2);
    }

    void fivePagesWithCalibrationLocked()
    {
        QVERIFY(testing::loadWindow());
        const char *pages[] = {"CAL_PAGE", "INPUT_PAGE", "CONFIG_PAGE", "PORT_PAGE", "HELP_PAGE"};
        // The tab bar is an inner child of the tab widget, and mouse clicks have to be sent to it
        // rather than to the tab widget.
        auto *tab = findAnywhere("MAIN_TAB")->findChild<QTabBar *>();
        auto *tabs = static_cast<QTabWidget *>(findAnywhere("MAIN_TAB"));
        QCOMPARE(tabs->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tabs->widget(i)->objectName(), QString(pages[i]));
        const int handles[] = {testing::panels().calPage, testing::panels().inputPage, testing::panels().configPage,
                               testing::panels().portPage, testing::panels().helpPage};
        for (int h : handles)
            QVERIFY(h > 0);
        int dimmed = 0;
        GetTabPageAttribute(testing::panels().mainPanel, MAIN_TAB, 0, ATTR_DIMMED, &dimmed);
        QCOMPARE(dimmed, 1);
        // The user cannot open a dimmed page.
        DisplayPanel(testing::panels().mainPanel);
        // Starting from page 2 makes a refused click visible: the active page is still 2 after the
        // click on tab 0.
        SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 2);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(0).center());
        int active = -1;
        GetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, &active);
        QCOMPARE(active, 2);
        // The same kind of click on an enabled tab does change the page, which shows that the
        // first one was refused and not merely lost.
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(3).center());
        GetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, &active);
        QCOMPARE(active, 3);
    }

    // No device behind port 1: each failure is said once, and the window
    // stays usable on the Input page.
    void startUpWithNoMeter()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port");
        // Created before start-up so that the messages it raises are recorded.
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        shell::app::FinishStartup(testing::session());
        const auto messages = popups.messages();
        // Checked before the elements are read: QCOMPARE returns on failure, so the indexes 0 and
        // 1 below are in range.
        QCOMPARE(messages.size(), size_t(2));
        QCOMPARE(messages[0], comms::PortErrorText(comms::kPortNoDevice)); // the open
        QCOMPARE(messages[1], comms::PortErrorText(comms::kPortNotOpen));  // the write; the read then says nothing more
        for (const auto &c : popups.calls)
            QCOMPARE(c.title, std::string("ERROR"));
        QCOMPARE(testing::statusText(), std::string("QX-2700 may not be connected!"));
        QCOMPARE(testing::session().connection.meter.deviceModel, 0);
        int active = -1;
        GetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, &active);
        QCOMPARE(active, 1);
        // Failed communication must not leave a page or the Done button locked, or the user could
        // not go and choose another port.
        for (int page : {testing::panels().calPage, testing::panels().inputPage, testing::panels().configPage,
                         testing::panels().portPage, testing::panels().helpPage})
            QVERIFY(!testing::inputLocked(page));
        QVERIFY(!testing::inputLocked(testing::panels().mainPanel, MAIN_DONE));
        // Shown in its place, the thermocouple units tree stands where the
        // other units tree does.
        int left = 0, top = 0, otherLeft = -1, otherTop = -1;
        // The two pairs of coordinates start with different values, so reads that set nothing
        // cannot compare as equal.
        GetCtrlAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, ATTR_LEFT, &otherLeft);
        GetCtrlAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, ATTR_TOP, &otherTop);
        SetCtrlAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, ATTR_VISIBLE, 0);
        SetCtrlAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, ATTR_VISIBLE, 1);
        // Lets the layout place the tree just shown before its position is read.
        QCoreApplication::processEvents();
        GetCtrlAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, ATTR_LEFT, &left);
        GetCtrlAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, ATTR_TOP, &top);
        QCOMPARE(QPoint(left, top), QPoint(otherLeft, otherTop));
        SetCtrlAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, ATTR_VISIBLE, 0);
        SetCtrlAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, ATTR_VISIBLE, 1);
        // PORT_COM shows which device each number stands for.
        std::string label;
        // Item indexes run one below the port numbers: index 0 is COM1 and index 16 is COM17.
        GetLabelFromIndex(testing::panels().portPage, PORT_COM, 0, &label);
        QVERIFY2(label.find("/dev/quillspan-absent-port") != std::string::npos, label.c_str());
        QVERIFY2(label.find("absent") != std::string::npos, label.c_str());
        GetLabelFromIndex(testing::panels().portPage, PORT_COM, 16, &label);
        // rfind with position 0 matches only at the start of the text. What follows is left open,
        // since it depends on whether this machine has the device.
        QCOMPARE(label.rfind("COM17  /dev/ttyUSB0", 0), size_t(0));
    }

    // The port list says which device each number stands for, whether it is
    // there, and is refreshed when the user opens it.
    void portListShowsDevices()
    {
        auto meter = testing::startMeter(650);
        QVERIFY(meter);
        qputenv("QUILLSPAN_COM5", meter->devicePath().c_str());
        // The environment outlasts a test, and startUpWithNoMeter points port 1 at an absent
        // device, so the variable is removed to get the default back.
        qunsetenv("QUILLSPAN_COM1"); // port 1 is /dev/ttyS0 by the rule
        qputenv("QUILLSPAN_COM3", "/dev/quillspan-unplugged");
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        testing::session().connection.link.Timing().readTimeout = 0.2; // whatever is on port 1 need not answer
        shell::app::FinishStartup(testing::session());
        auto label = [](int index) {
            std::string text;
            GetLabelFromIndex(testing::panels().portPage, PORT_COM, index, &text);
            return text;
        };
        QCOMPARE(label(4), "COM5  " + meter->devicePath());
        QCOMPARE(label(2), std::string("COM3  /dev/quillspan-unplugged  (absent)"));
        QCOMPARE(label(17).rfind("COM18  /dev/ttyUSB1", 0), size_t(0));
        // Whether this device exists depends on the machine, so the absent mark is compared with
        // the file system instead of a fixed answer.
        const bool ttyS0 = QFileInfo::exists("/dev/ttyS0");
        QCOMPARE(label(0).rfind("COM1  /dev/ttyS0", 0), size_t(0));
        QCOMPARE(label(0).find("(absent)") == std::string::npos, ttyS0);

        // A device that appears later shows when the list is opened.
        auto later = testing::startMeter(650);
        QVERIFY(later);
        qputenv("QUILLSPAN_COM3", later->devicePath().c_str());
        auto *ring = static_cast<QComboBox *>(findAnywhere("PORT_COM"));
        // A real click is needed, since opening the list is what refreshes its labels. Until then
        // item 2 still shows the unplugged path.
        QTest::mouseClick(ring, Qt::LeftButton);
        QCOMPARE(label(2), "COM3  " + later->devicePath());
        if (ring->view() && ring->view()->isVisible())
            ring->hidePopup();
        int chosen = -1;
        GetCtrlIndex(testing::panels().portPage, PORT_COM, &chosen);
        QCOMPARE(chosen, 0); // the choice stays
        qunsetenv("QUILLSPAN_COM3");
        qunsetenv("QUILLSPAN_COM5");
    }

    // DISPLAY names an X server nobody answers on: a clear line and -1, no abort.
    void unreachableDisplayEndsCleanly()
    {
        const QString display = ":4711";
        // The X server for display N listens on a socket named XN in this directory, so an
        // existing X4711 may mean that the display does answer.
        if (QFileInfo::exists("/tmp/.X11-unix/X4711"))
            QSKIP("an X server runs on display :4711");
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With either variable set, Qt could pick a platform that does not use DISPLAY, and the
        // failing connection would not be tried.
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", display);
        env.insert("QUILLSPAN_SETTINGS", home.filePath("Quillspan.ini"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationDirPath() + "/quillspan");
        QVERIFY(program.waitForFinished(30000));
        // An abort ends the process by a signal and is reported as CrashExit, so this has to hold
        // before the exit code means anything.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Only the low eight bits of an exit status reach the parent: -1 arrives as 255.
        QCOMPARE(program.exitCode(), 255);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(said.contains("quillspan: ") && said.contains(display), qPrintable(said));
    }

    // Changing the baud rate alone reopens the same port at the new rate.
    void portChangeReopensAtTheNewRate()
    {
        auto meter = testing::startMeter(650);
        QVERIFY(meter);
        testing::PopupRecorder popups;
        QVERIFY(testing::loadWindow());
        testing::session().options.comPort = 1;
        testing::session().options.baudRate = 9600;
        QCOMPARE(testing::session().connection.link.OpenPort(testing::session().options.comPort,
                                                             testing::session().options.baudRate),
                 0);
        // The rate is read at the meter's end of the line, so it shows what the port was really
        // set to and not just what the options say.
        QCOMPARE(meter->lineBaud(), 9600);
        auto *baud = static_cast<QComboBox *>(findAnywhere("PORT_BAUD"));
        baud->setCurrentIndex(baud->findData(19200));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand to run the port change.
        emit baud->activated(baud->currentIndex()); // as the user's choice does
        QCOMPARE(testing::session().options.baudRate, 19200);
        QCOMPARE(int(testing::session().options.comPort), 1);
        QCOMPARE(meter->lineBaud(), 19200);
        std::ignore = testing::session().connection.link.SendCommand(2, 0); // the read checks it
        // A reply at the new rate shows that the reopened port carries data both ways.
        QVERIFY(testing::session().connection.link.ReadReply());
        QVERIFY(popups.calls.empty());
    }
};

// Supplies main() with a QApplication, which widgets require. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
