// SPDX-License-Identifier: MIT
// Input in the moment an operation ends, on a real X server: once start-up
// has said that no meter answered, a click and a screen reader's press on
// Load are taken, and the file dialog Load opens takes keys; while the
// operation runs, a press is held back as a click is.
#include "support/WindowFixture.h"

#include "shell/app/Startup.h"
#include "shell/runtime/PopupDialogs.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace shell::runtime;

using namespace shell::window;

namespace {

constexpr const char *kLastWords = "QX-2700 may not be connected!";
constexpr const char *kTyped = "typed-by-hand";

QWidget *widgetNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (QWidget *w = top->findChild<QWidget *>(name))
            return w;
    return nullptr;
}

// Runs `act` once, as soon as the status line reads `text`, from whatever
// event loop runs then (the operation's own waits included).
void whenStatusReads(const QString &text, std::function<void()> act)
{
    auto *watch = new QTimer(qApp);
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, text, act] {
        auto *status = qobject_cast<QLabel *>(widgetNamed("MAIN_STATUS"));
        if (!status || status->text() != text)
            return;
        watch->stop();
        watch->deleteLater();
        act();
    });
    watch->start();
}

void showConfigPage()
{
    SetActiveTabPage(testing::panels().mainPanel, MAIN_TAB, 2);
}

// Answers popups; a file dialog is the real one, shown, into whose name
// field keys are typed as a user would type them.
struct Popups {
    int fileDialogs = 0;
    QString typedName; // what the dialog's name field held after typing
    Popups()
    {
        SetPopupResponder([this](const PopupCall &call) {
            if (call.kind != PopupCall::FileSelect)
                return 0;
            ++fileDialogs;
            QFileDialog *dialog = NewFileDialog(call);
            QTimer::singleShot(200, dialog, [this, dialog] {
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(name);
                QTest::keyClicks(name, kTyped);
                typedName = name->text();
                dialog->reject();
            });
            QTimer::singleShot(5000, dialog, &QDialog::reject); // never left hanging
            dialog->exec();
            delete dialog;
            return 0;
        });
    }
    ~Popups() { SetPopupResponder({}); }
};

void pressLoad()
{
    showConfigPage();
    QAccessibleInterface *load = QAccessible::queryAccessibleInterface(widgetNamed("CONFIG_LOAD"));
    QVERIFY(load && load->actionInterface());
    load->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class OperationEndTest : public QObject {
    Q_OBJECT
private slots:
    // The moment detection holds input and the moment it ends are what
    // these cases are about: they need its real pauses.
    void initTestCase() { testing::keepDetectionPauses(); }
    void init()
    {
        qputenv("QUILLSPAN_COM1", "/dev/quillspan-absent-port"); // no meter answers
        QVERIFY(testing::loadWindow());
    }
    void cleanup() { testing::closeWindow(); }

    void clickRightAfterTheLastWords()
    {
        Popups popups;
        whenStatusReads(kLastWords, [] {
            showConfigPage();
            QTest::mouseClick(widgetNamed("CONFIG_LOAD"), Qt::LeftButton);
        });
        shell::app::FinishStartup(testing::session());
        QTRY_COMPARE_WITH_TIMEOUT(popups.fileDialogs, 1, 3000);
        QCOMPARE(popups.typedName, QString(kTyped));
    }

    void screenReaderPress_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("while detecting") << "Detecting QX-2700..." << 0;
        QTest::newRow("after the last words") << kLastWords << 1;
    }
    void screenReaderPress()
    {
        QFETCH(QString, moment);
        QFETCH(int, fileDialogs);
        Popups popups;
        // A screen reader's press is an animated click: the button goes down
        // at once and clicks a moment later.  Load's own handler runs first
        // on that click, so once it has come the press was taken or dropped.
        auto *load = qobject_cast<QAbstractButton *>(widgetNamed("CONFIG_LOAD"));
        QVERIFY(load);
        bool clicked = false;
        const QMetaObject::Connection seen =
            QObject::connect(load, &QAbstractButton::clicked, load, [&clicked] { clicked = true; });
        whenStatusReads(moment, pressLoad);
        shell::app::FinishStartup(testing::session());
        QTRY_VERIFY_WITH_TIMEOUT(clicked, 5000);
        QObject::disconnect(seen);
        QCOMPARE(popups.fileDialogs, fileDialogs);
        if (fileDialogs)
            QCOMPARE(popups.typedName, QString(kTyped));
    }
};

QTEST_MAIN(OperationEndTest)
#include "test_operation_end.moc"
