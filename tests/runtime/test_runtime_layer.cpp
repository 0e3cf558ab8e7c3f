// SPDX-License-Identifier: MIT
// The run-time layer on its own: its own panel file, control ids and
// callbacks registered the way the program registers its own.
#include "shell/runtime/InputLock.h"
#include "shell/runtime/Runtime.h"
#include "shell/runtime/WaitLoop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <vector>

using namespace shell;
using namespace shell::runtime;

namespace {

enum : int { PANEL = 1, STATUS, TABS, PAGE_A, PAGE_B, RING, TREE, BUTTON, NUMBER, CHECK, TEXT, DIALOG, SECRET, CLOSE };

const ControlName kControls[] = {
    {PANEL, "PANEL"}, {STATUS, "STATUS"}, {TABS, "TABS"},     {PAGE_A, "PAGE_A"}, {PAGE_B, "PAGE_B"},
    {RING, "RING"},   {TREE, "TREE"},     {BUTTON, "BUTTON"}, {NUMBER, "NUMBER"}, {CHECK, "CHECK"},
    {TEXT, "TEXT"},   {DIALOG, "DIALOG"}, {SECRET, "SECRET"}, {CLOSE, "CLOSE"},
};

struct Call {
    int panel, control, event, data1;
};
std::vector<Call> calls;

int Record(int panel, int control, int event, void *, int data1, int)
{
    calls.push_back({panel, control, event, data1});
    return 0;
}

const CallbackName kCallbacks[] = {{"Record", Record}};

std::string fixtureFile(const char *fileName)
{
    return std::string(QUILLSPAN_FIXTURE_DIR "/") + fileName;
}

constexpr const char *kFile = "fixture.ui";

template <typename W> W *widget(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (W *w = top->findChild<W *>(name))
            return w;
    return nullptr;
}

} // namespace

class RuntimeLayerTest : public QObject {
    Q_OBJECT
    int panel_ = 0;
    int pageA_ = 0;
    int pageB_ = 0;

private slots:
    // Until the program registers them, the layer knows no names at all.
    void initTestCase()
    {
        QCOMPARE(LoadPanel(0, fixtureFile(kFile).c_str(), PANEL), UIE_NO_PANEL);
        RegisterControls(kControls, int(std::size(kControls)));
        QCOMPARE(LoadPanel(0, kFile, PANEL), UIE_FILE); // no finder yet: the name is a path
        SetFileFinder(fixtureFile);
        RegisterCallbacks(kCallbacks, 1);
    }

    void init()
    {
        panel_ = LoadPanel(0, kFile, PANEL);
        QVERIFY(panel_ > 0);
        QCOMPARE(GetPanelHandleFromTabPage(panel_, TABS, 0, &pageA_), 0);
        QCOMPARE(GetPanelHandleFromTabPage(panel_, TABS, 1, &pageB_), 0);
        DisplayPanel(panel_);
        calls.clear();
    }
    void cleanup()
    {
        DiscardPanel(panel_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterCallbacks(kCallbacks, 1);
    }

    void controlsByTheirRegisteredIds()
    {
        int value = 0;
        QCOMPARE(GetCtrlVal(pageA_, RING, &value), 0);
        QCOMPARE(value, 20); // the item's value, not its index
        // A page's control is not the panel's; the layer reports the call.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^run-time layer: panel \\d+ holds no control \\d+ RING$"));
        QCOMPARE(GetCtrlVal(panel_, RING, &value), UIE_BAD_CONTROL);
        QCOMPARE(PanelOfControl(RING), pageA_);
        QCOMPARE(PanelOfControl(STATUS), panel_);
        std::string tag;
        int active = -1, parent = 0;
        QCOMPARE(GetCtrlIndex(pageA_, TREE, &active), 0);
        QCOMPARE(active, 2); // the definition's initial item
        GetTreeItemTag(pageA_, TREE, active, &tag);
        QCOMPARE(tag, std::string("2"));
        GetTreeItemParent(pageA_, TREE, active, &parent);
        QCOMPARE(parent, 0);
        // Controls made by code take ids above every registered one.
        const int made = NewCtrl(panel_, CTRL_TEXT_MSG, "MADE", "text", 0, 0);
        QVERIFY(made >= FIRST_DYNAMIC_CONTROL);
        QCOMPARE(SetCtrlVal(panel_, made, "other"), 0);
    }

    // A widget's "callback" names a registered function, looked up when the
    // event comes: it gets the control's panel and id.
    void callbacksByTheirRegisteredNames()
    {
        widget<QPushButton>("BUTTON")->click();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].panel, pageA_);
        QCOMPARE(calls[0].control, int(BUTTON));
        QCOMPARE(calls[0].event, EVENT_COMMIT);

        calls.clear();
        SetActiveTabPage(panel_, TABS, 1); // the tab's callback and the page's (PAGE_B names none)
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].control, int(TABS));
        QCOMPARE(calls[0].event, EVENT_ACTIVE_TAB_CHANGE);
        QCOMPARE(calls[0].data1, 1);

        calls.clear();
        RegisterCallbacks(nullptr, 0); // a new table without it
        widget<QPushButton>("BUTTON")->click();
        QVERIFY(calls.empty());
    }

    // A ring's list-opening callback runs as the user opens the list (a
    // click, or F4 on the keyboard) with the ring's panel and id and the
    // data it was set with; other keys leave it be.
    void listOpeningCallbackGetsItsData()
    {
        struct Opened {
            int panel = 0, control = 0, count = 0;
        } opened;
        auto record = [](int panel, int control, void *data) {
            auto *o = static_cast<Opened *>(data);
            *o = {panel, control, o->count + 1};
        };
        QCOMPARE(SetListOpenCallback(pageA_, RING, record, &opened), 0);
        auto *ring = widget<QComboBox>("RING");
        QTest::keyClick(ring, Qt::Key_A);
        QCOMPARE(opened.count, 0);
        QTest::keyClick(ring, Qt::Key_F4);
        QCOMPARE(opened.count, 1);
        QCOMPARE(opened.panel, pageA_);
        QCOMPARE(opened.control, int(RING));
        ring->hidePopup();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^run-time layer: panel \\d+ holds no control \\d+ RING$"));
        QCOMPARE(SetListOpenCallback(panel_, RING, record, &opened), UIE_BAD_CONTROL);
    }

    // Scoped locks nest; the user is stopped, code is not.
    void scopedInputLocks()
    {
        auto *box = widget<QCheckBox>("CHECK");
        SetActiveTabPage(panel_, TABS, 1);
        const QPoint onIndicator(6, box->height() / 2);
        int mode = 1;
        {
            const InputLock outer(pageB_);
            {
                const InputLock inner(pageB_);
            }
            GetInputMode(pageB_, CHECK, &mode);
            QCOMPARE(mode, 0);
            QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
            QVERIFY(!box->isChecked());
            QCOMPARE(SetCtrlVal(pageB_, CHECK, 1), 0);
            QVERIFY(box->isChecked());
        }
        GetInputMode(pageB_, CHECK, &mode);
        QCOMPARE(mode, 1);
        QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        QVERIFY(!box->isChecked());
        {
            const InputLock one(pageB_, CHECK);
            GetInputMode(pageB_, CHECK, &mode);
            QCOMPARE(mode, 0);
            GetInputMode(pageA_, RING, &mode);
            QCOMPARE(mode, 1);
        }
    }

    // The window's close box on a panel with a "closeControl" presses that
    // button; the panel stays until code discards it.
    void closeBoxPressesTheCloseControl()
    {
        const int dialog = LoadPanel(0, kFile, DIALOG);
        QVERIFY(dialog > 0);
        InstallPopup(dialog);
        widget<QPushButton>("CLOSE")->window()->close();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].control, int(CLOSE));
        int visible = 0;
        GetPanelAttribute(dialog, ATTR_VISIBLE, &visible);
        QCOMPARE(visible, 1);
        QCOMPARE(DiscardPanel(dialog), 0);
    }

    // A wait with events is the meter's pause before a command: it may end
    // late, never early, and a timer that fires on time must not cut it.
    void waitWithEventsNeverEndsEarly()
    {
        QTimer ticks; // events all through the wait
        ticks.start(1);
        for (int i = 0; i < 25; ++i) {
            const auto start = std::chrono::steady_clock::now();
            QVERIFY(!WaitWithEvents(0.02, nullptr));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            QVERIFY2(took.count() >= 20.0,
                     qPrintable(QString("wait %1 of 25 took %2 ms").arg(i + 1).arg(took.count())));
        }
    }
};

QTEST_MAIN(RuntimeLayerTest)
#include "test_runtime_layer.moc"
