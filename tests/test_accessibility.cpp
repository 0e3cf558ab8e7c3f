// SPDX-License-Identifier: MIT
// What a screen reader is told: every control's name and description in
// words (control names only for automation tools that ask for them), a
// ring's label rather than its choice, each new status text, and a popup's
// whole message.
#include "support/WindowFixture.h"

#include "shell/runtime/PopupDialogs.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "shell/window/StatusLine.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <vector>

using namespace shell::runtime;

using namespace shell::window;

namespace {

// Looks at the top-level windows themselves, then at their descendants at any depth, and takes the
// first match. Only panels already loaded can be found, so a null result may mean that a control's
// panel is missing.
QWidget *widgetNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            return top;
        if (QWidget *w = top->findChild<QWidget *>(name))
            return w;
    }
    return nullptr;
}

// An object without an accessible interface gives an empty string, so a comparison fails with a
// message instead of a crash.
QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // A value set in the tester's own environment would turn the descriptions into control names.
    // cleanup() clears it again, as it also runs after a case that failed half way.
    void init() { qunsetenv("QUILLSPAN_AUTOMATION_IDS"); }
    void cleanup()
    {
        qunsetenv("QUILLSPAN_AUTOMATION_IDS");
        testing::closeWindow();
    }

    // Rings say their label first and their choice as their value.
    void namesInWords_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("input type ring") << "INPUT_CLASS_RING"
                                         << "Input type";
        QTest::newRow("decimal point ring") << "INPUT_DECIMAL_RING"
                                            << "Decimal point";
        QTest::newRow("baud rate ring") << "PORT_BAUD"
                                        << "Baud rate";
        QTest::newRow("numeric with a label") << "INPUT_ALARM_HIGH"
                                              << "High alarm";
        QTest::newRow("units list with no label") << "INPUT_TC_UNITS_TREE"
                                                  << "Thermocouple engineering units";
        QTest::newRow("point list") << "CAL_VOLT_POINTS"
                                    << "Voltage calibration points";
        QTest::newRow("button") << "CONFIG_LOAD"
                                << "Load file...";
    }
    void namesInWords()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QVERIFY(testing::loadWindow());
        QWidget *w = widgetNamed(qPrintable(control));
        QVERIFY(w);
        QCOMPARE(accessibleText(w, QAccessible::Name), name);
        // Only the combo box rows have a choice to compare; the list, numeric and button rows end
        // with the name.
        if (auto *ring = qobject_cast<QComboBox *>(w))
            QCOMPARE(accessibleText(w, QAccessible::Value), ring->currentText());
    }

    void descriptions_data()
    {
        QTest::addColumn<bool>("automationIds");
        QTest::newRow("words") << false;
        QTest::newRow("automation ids") << true;
    }
    void descriptions()
    {
        QFETCH(bool, automationIds);
        // Set before the window and the other panels load, so that it is in force while their
        // controls are made.
        if (automationIds)
            qputenv("QUILLSPAN_AUTOMATION_IDS", "1");
        QVERIFY(testing::loadWindow());
        // The control table also lists controls of these four panels, which loadWindow() does not
        // leave open for the test. Without them loaded, widgetNamed() would return null for their
        // entries and the loop would fail.
        const int password = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        const int recordDialog = LoadPanel(0, kWindowFile, CALREC_PANEL);
        QVERIFY(recordDialog > 0);
        const int intro = LoadPanel(0, "animation.ui", INTRO_PANEL);
        const int traffic = LoadPanel(0, kWindowFile, TRAFFIC_PANEL);
        QVERIFY(password > 0 && intro > 0 && traffic > 0);
        int count = 0;
        const ControlInfo *table = controlTable(&count);
        QStringList descriptions;
        for (int i = 0; i < count; ++i) {
            QWidget *w = widgetNamed(table[i].name);
            QVERIFY2(w, table[i].name);
            const QString description = accessibleText(w, QAccessible::Description);
            // A timer is the one kind allowed to have no name, as it shows nothing to the user.
            QVERIFY2(!accessibleText(w, QAccessible::Name).isEmpty() || table[i].kind == ControlKind::Timer,
                     table[i].name);
            if (automationIds) {
                QCOMPARE(description, QString::fromLatin1(table[i].name));
            } else {
                // A blank tells words from an id: a name such as INPUT_DECIMAL_RING has none.
                QVERIFY2(description.contains(' '), table[i].name); // words, not an id
                descriptions << description;
            }
        }
        DiscardPanel(password);
        DiscardPanel(recordDialog);
        DiscardPanel(intro);
        DiscardPanel(traffic);

        const std::string message = "The file could not be read. It may be damaged or of another program.";
        // The box is built but not shown, so nothing waits for an answer, and the test owns it.
        // Its title is read as the name and its whole message as the description, unless
        // automation ids are asked for.
        const std::unique_ptr<QMessageBox> box(NewPopupBox({PopupCall::Message, "ERROR", message, nullptr, false, {}}));
        QCOMPARE(accessibleText(box.get(), QAccessible::Name), QString("ERROR"));
        QCOMPARE(accessibleText(box.get(), QAccessible::Description),
                 automationIds ? QString("MESSAGE_POPUP") : QString::fromStdString(message));
    }

    // Each status text is spoken, the same words again too; other labels
    // are not.
    void statusChangesAreAnnounced()
    {
        QVERIFY(testing::loadWindow());
        std::vector<std::string> spoken;
        // The watcher writes to a local vector, so it is taken out before the comparison below: a
        // failing QCOMPARE returns at once and would leave it pointing at a vector that is gone.
        SetAnnouncementWatcher([&spoken](const std::string &text) { spoken.push_back(text); });
        ShowStatus(testing::panels(), "Reading status...", STATUS_PLAIN);
        // The same text a second time, as when the user repeats a command. A watcher told only of
        // changed text would miss it.
        ShowStatus(testing::panels(), "Reading status...", STATUS_PLAIN);
        // This goes to a label that is not the status line. Four texts are set in this case and
        // three are expected, so this is the one that must stay silent.
        SetCtrlVal(testing::panels().inputPage, INPUT_TC_EXTRA, "Only on panel-mount meters");
        ShowStatus(testing::panels(), "Status read OK!", STATUS_BLUE);
        SetAnnouncementWatcher({});
        QCOMPARE(spoken, (std::vector<std::string>{"Reading status...", "Reading status...", "Status read OK!"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
