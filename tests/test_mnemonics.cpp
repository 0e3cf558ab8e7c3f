// Every field's label carries a mnemonic and names the field as its buddy,
// every button carries one, and no two on a page (Done included) share a key.
#include "support/WindowFixture.h"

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

// The page's texts hold 20 letters for its 21 controls and Done: the button
// that resets the meter goes without a key.
const QStringList kWithoutKey = {"INPUT_DEFAULTS"};

void checkPanel(QWidget *panel, const QList<QWidget *> &alsoThere)
{
    QHash<QChar, QString> keys;
    QSet<const QWidget *> labelled;
    QList<QWidget *> widgets = panel->findChildren<QWidget *>();
    widgets += alsoThere;
    for (QWidget *w : widgets) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->buddy())
                continue; // a text to read, not the label of a field
            labelled.insert(label->buddy());
            if (label->property("otherBuddy").isValid())
                labelled.insert(panel->window()->findChild<QWidget *>(label->property("otherBuddy").toString()));
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty() || kWithoutKey.contains(button->objectName()))
                continue;
            text = button->text();
        } else {
            continue;
        }
        const QChar key = mnemonicOf(text);
        QVERIFY2(!key.isNull(), qPrintable(w->objectName() + " has no mnemonic: " + text));
        QVERIFY2(!keys.contains(key),
                 qPrintable(QString("%1 and %2 share Alt+%3").arg(keys.value(key), w->objectName(), QString(key))));
        keys.insert(key, w->objectName());
    }
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (isField(w) && w->objectName() != "HELP_TEXT" && w->objectName().contains('_') &&
            w->objectName() == w->objectName().toUpper())
            QVERIFY2(labelled.contains(w), qPrintable(w->objectName() + " is no label's buddy"));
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
        auto *tabs = detail::panelWidget(mainPanel)->findChild<QTabWidget *>("MAIN_TAB");
        QWidget *done = detail::panelWidget(mainPanel)->findChild<QWidget *>("MAIN_DONE");
        checkPanel(tabs->widget(page), {done});
    }

    void passwordDialog()
    {
        const int panel = LoadPanel(0, kWindowFile, PASSWORD_PANEL);
        QVERIFY(panel > 0);
        checkPanel(detail::panelWidget(panel), {});
        DiscardPanel(panel);
    }

    // With thermocouple input the units label leads to the tree that is shown.
    void unitsLabelFindsTheShownTree()
    {
        QWidget *main = detail::panelWidget(mainPanel);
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
