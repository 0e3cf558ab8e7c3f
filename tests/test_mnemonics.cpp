// SPDX-License-Identifier: MIT
// Every field's label carries a mnemonic and names the field as its buddy,
// every button carries one, and no two on a page (Done included) share a key
// unless they are never in use together.
#include "support/WindowFixture.h"

#include "editor/window/InputPage.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace shell::runtime;
using namespace shell::window;

namespace {

// The key of "&Write to meter", or 0.
QChar mnemonicOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&' && text[i + 1] != '&')
            return text[i + 1].toLower();
        if (text[i] == '&')
            ++i;
    }
    return QChar();
}

bool isField(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           (qobject_cast<const QLineEdit *>(w) && !w->parentWidget()->inherits("QAbstractSpinBox") &&
            !w->parentWidget()->inherits("QComboBox")) ||
           qobject_cast<const QAbstractItemView *>(w);
}

// What a label or button says, when it is one that takes a key.
QString keyedText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->buddy() ? label->text() : QString(); // else a text to read, not a field's label
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

struct PanelKeys {
    QStringList faults;    // a label or button without a key, two sharing one, a field without a label
    QSet<QString> counted; // the labels and buttons checked for a shared key
};

// Every label and button carries a key; no two of them in use at once (not
// dimmed within `panel`, or dimmed or not when `evenDimmed`) share one.
PanelKeys checkPanel(QWidget *panel, const QList<QWidget *> &alsoThere, bool evenDimmed = true)
{
    PanelKeys result;
    QHash<QChar, QString> keys;
    QSet<const QWidget *> labelled;
    QList<QWidget *> widgets = panel->findChildren<QWidget *>();
    widgets += alsoThere;
    for (QWidget *w : widgets) {
        const QString text = keyedText(w);
        if (text.isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            labelled.insert(label->buddy());
            if (label->property("otherBuddy").isValid())
                labelled.insert(panel->window()->findChild<QWidget *>(label->property("otherBuddy").toString()));
        }
        const QChar key = mnemonicOf(text);
        if (key.isNull()) {
            result.faults << w->objectName() + " has no mnemonic: " + text;
            continue;
        }
        if (!evenDimmed && panel->isAncestorOf(w) && !w->isEnabledTo(panel))
            continue;
        if (keys.contains(key))
            result.faults << QString("%1 and %2 share Alt+%3").arg(keys.value(key), w->objectName(), QString(key));
        keys.insert(key, w->objectName());
        result.counted.insert(w->objectName());
    }
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (isField(w) && w->objectName() != "HELP_TEXT" && w->objectName().contains('_') &&
            w->objectName() == w->objectName().toUpper() && !labelled.contains(w))
            result.faults << w->objectName() + " is no label's buddy";
    return result;
}

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(testing::loadWindow()); }
    void cleanup() { testing::closeWindow(); }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString("page %1").arg(i))) << i;
    }
    void pages()
    {
        QFETCH(int, page);
        auto *tabs = detail::panelWidget(testing::panels().mainPanel)->findChild<QTabWidget *>("MAIN_TAB");
        QWidget *done = detail::panelWidget(testing::panels().mainPanel)->findChild<QWidget *>("MAIN_DONE");
        const QStringList faults = checkPanel(tabs->widget(page), {done}, page != 1).faults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The Input page has more labels and buttons than its words have
    // letters; fields never in use together share a key, and in each input
    // class every field in use still has a key of its own.
    void inputPageInEveryClass()
    {
        QWidget *main = detail::panelWidget(testing::panels().mainPanel);
        QWidget *page = main->findChild<QWidget *>("INPUT_PAGE");
        QWidget *done = main->findChild<QWidget *>("MAIN_DONE");
        QSet<QString> everUsed;
        QStringList faults;
        testing::forEachInputState([&](const QString &state) {
            const PanelKeys keys = checkPanel(page, {done}, false);
            everUsed += keys.counted;
            for (const QString &fault : keys.faults)
                faults << state + ": " + fault;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QCOMPARE(everUsed, checkPanel(page, {done}).counted); // each one is checked in some class
    }

    // A shared key goes to the field in use.
    void sharedKeyFindsTheFieldInUse_data()
    {
        QTest::addColumn<int>("inputClass");
        QTest::addColumn<QString>("field");
        QTest::newRow("voltage") << int(editor::CLASS_VOLTAGE) << "INPUT_VRANGE_TREE";
        QTest::newRow("current") << int(editor::CLASS_CURRENT) << "INPUT_IRANGE_TREE";
    }
    void sharedKeyFindsTheFieldInUse()
    {
        QFETCH(int, inputClass);
        QFETCH(QString, field);
        QWidget *main = detail::panelWidget(testing::panels().mainPanel);
        main->findChild<QTabWidget *>("MAIN_TAB")->setCurrentIndex(1);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        editor::window::ApplyInputClass(testing::session(), inputClass);
        for (int press = 0; press < 2; ++press) { // a second press, as Qt takes turns among shared keys
            main->activateWindow();
            main->findChild<QWidget *>("INPUT_CLASS_RING")->setFocus();
            QTest::keyClick(main, Qt::Key_R, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), field);
        }
    }

    void dialogs_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::newRow("password") << int(PASSWORD_PANEL);
        QTest::newRow("calibration record") << int(CALREC_PANEL);
    }
    void dialogs()
    {
        QFETCH(int, panelId);
        const int panel = LoadPanel(0, kWindowFile, panelId);
        QVERIFY(panel > 0);
        const QStringList faults = checkPanel(detail::panelWidget(panel), {}).faults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        DiscardPanel(panel);
    }

    // With thermocouple input the units label leads to the tree that is shown.
    void unitsLabelFindsTheShownTree()
    {
        QWidget *main = detail::panelWidget(testing::panels().mainPanel);
        auto *tabs = main->findChild<QTabWidget *>("MAIN_TAB");
        tabs->setCurrentIndex(1);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QWidget *units = main->findChild<QWidget *>("INPUT_UNITS_TREE");
        QWidget *tcUnits = main->findChild<QWidget *>("INPUT_TC_UNITS_TREE");
        for (QWidget *shown : {units, tcUnits}) {
            units->setVisible(shown == units);
            tcUnits->setVisible(shown == tcUnits);
            main->activateWindow();
            main->findChild<QWidget *>("INPUT_CLASS_RING")->setFocus();
            QTest::keyClick(main, Qt::Key_U, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), shown);
        }
    }
};

QTEST_MAIN(MnemonicsTest)
#include "test_mnemonics.moc"
