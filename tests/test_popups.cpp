// SPDX-License-Identifier: MIT
// The dialogs behind the popup seam, as the user meets them: a confirmation
// that changes the meter defaults to "No", popups sit over the main window,
// and the save dialog asks before it replaces a file it names itself.
#include "support/WindowFixture.h"

#include "shell/runtime/PopupDialogs.h"
#include "shell/window/ProgramState.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;

namespace {

// Answers every modal question with `button` and keeps their texts.
struct QuestionAnswer {
    // The texts in the order the boxes were answered, so the size of this list is the number of
    // questions that came up.
    QStringList asked;
    QTimer timer;
    explicit QuestionAnswer(QMessageBox::StandardButton button)
    {
        // Polling is needed because a modal box runs its own event loop inside the call that
        // opened it. The test is stuck in that call, and only something like a timer can still
        // reach the box.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box that is not yet visible is tried again on the next tick. One without the
            // wanted button gives null here and is left alone.
            if (box && box->isVisible() && box->button(button)) {
                // The text is read before the click, since the click ends the box's event loop and
                // the box may be gone afterwards.
                asked << box->text();
                box->button(button)->click();
            }
        });
        timer.start();
    }
};

// Fills a PopupCall field by field in declaration order, so a change to the order of its fields
// must be followed here. Left at the defaults, the call is not for saving and names no directory.
PopupCall popup(PopupCall::Kind kind, const std::string &title, const std::string &message, bool forSaving = false,
                const std::string &directory = {})
{
    return {kind, title, message, nullptr, forSaving, directory};
}

} // namespace

class PopupsTest : public QObject {
    Q_OBJECT
    QString style_;

private slots:
    // The name is kept rather than the style object, because QApplication::setStyle deletes the
    // style it replaces. cleanup() makes a fresh one from this name, so a style set by one row
    // does not reach the next test.
    void initTestCase() { style_ = QApplication::style()->name(); }
    void init()
    {
        QVERIFY(testing::loadWindow());
        testing::mainWindow()->move(20, 30); // well away from the middle of the screen
        QVERIFY(testing::showMainWindow());
    }
    void cleanup()
    {
        testing::closeWindow();
        QApplication::setStyle(QStyleFactory::create(style_));
    }

    // Enter (or Escape) on a confirmation never changes the meter.
    void confirmationsDefaultToNo_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("key");
        // The rows depend on the styles this Qt installation offers. With Fusion among them, for
        // example, there is a row "Fusion, Enter" and a row "Fusion, Escape".
        for (const QString &style : QStyleFactory::keys()) {
            QTest::addRow("%s, Enter", qPrintable(style)) << style << int(Qt::Key_Return);
            QTest::addRow("%s, Escape", qPrintable(style)) << style << int(Qt::Key_Escape);
        }
    }
    void confirmationsDefaultToNo()
    {
        QFETCH(QString, style);
        QFETCH(int, key);
        // Set before the box is made, so that the box is built and laid out under the style being
        // tested.
        QApplication::setStyle(QStyleFactory::create(style));
        const std::unique_ptr<QMessageBox> box(
            NewPopupBox(popup(PopupCall::Confirm, "Warning", "Are you sure you want to restore to factory defaults?")));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The key goes to the box and not to a button, so the box itself must choose: its default
        // button for Enter, its escape button for Escape.
        QTest::keyClick(box.get(), Qt::Key(key));
        // clickedButton() returns a QAbstractButton pointer and button() a QPushButton pointer.
        // QCOMPARE wants one type on both sides, hence the cast.
        QCOMPARE(box->clickedButton(), static_cast<QAbstractButton *>(box->button(QMessageBox::No)));
    }

    void popupsAreCentredOverTheMainWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << int(PopupCall::Message);
        QTest::newRow("confirmation") << int(PopupCall::Confirm);
        QTest::newRow("file dialog") << int(PopupCall::FileSelect);
    }
    void popupsAreCentredOverTheMainWindow()
    {
        QFETCH(int, kind);
        // Another window has the focus, as the password dialog or the intro may.
        QWidget elsewhere;
        // The middle of this window is near (675, 450), far from the main window at (20, 30). A
        // popup centred on the active window would miss by much more than the tolerance below.
        elsewhere.setGeometry(600, 400, 150, 100);
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        // Without this wait the focus might still be on the main window when the popup is placed,
        // and the test would pass for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Declared after the other window, so the popup is destroyed first.
        std::unique_ptr<QDialog> shown;
        if (kind == PopupCall::FileSelect)
            shown.reset(NewFileDialog(popup(PopupCall::FileSelect, "Load Configuration File", ".qsf")));
        else
            shown.reset(
                NewPopupBox(popup(PopupCall::Kind(kind), "ERROR", "Timeout: the meter did not answer in time.")));
        if (kind == PopupCall::FileSelect) // to fit beside the main window on the test's small screen
            shown->resize(shown->minimumSizeHint());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QPoint offset = shown->frameGeometry().center() - testing::mainWindow()->frameGeometry().center();
        // The two distances are added: an offset of (2, 2) makes 4 and passes, (3, 2) makes 5 and
        // fails. That leaves room for rounding halves, not for a different parent.
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // Typing "keep" where keep.qsf exists asks before replacing keep.qsf;
    // a new name gets the extension and needs no question.
    void saveDialogAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing, typed without the extension") << "keep"
                                                               << "keep.qsf" << true;
        // A dot in the typed name does not make an extension: "keep.v2" must still become
        // "keep.v2.qsf", and must not turn into "keep.qsf".
        QTest::newRow("existing, typed with another extension") << "keep.v2"
                                                                << "keep.v2.qsf" << true;
        QTest::newRow("existing, typed in full") << "keep.qsf"
                                                 << "keep.qsf" << true;
        QTest::newRow("new name") << "fresh"
                                  << "fresh.qsf" << false;
    }
    void saveDialogAsksBeforeReplacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        // Both files exist in every row, so the text of the question has to name the right one.
        // They stay empty, as only their presence counts.
        for (const char *existing : {"keep.qsf", "keep.v2.qsf"}) {
            QFile old(dir.filePath(existing));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        const std::unique_ptr<QFileDialog> dialog(NewFileDialog(
            popup(PopupCall::FileSelect, "Save Configuration File", ".qsf", true, dir.path().toStdString())));
        // Compared as QFileInfo, so that two spellings of one folder are equal, for example when
        // the temporary folder is reached through a symbolic link.
        QCOMPARE(QFileInfo(dialog->directory().absolutePath()), QFileInfo(dir.path()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        QTest::keyClicks(name, typed);
        // Must be running before Return is pressed: the question opens inside that key press,
        // which does not come back until the question is answered.
        QuestionAnswer no(QMessageBox::No);
        QTest::keyClick(name, Qt::Key_Return);
        if (exists) {
            QCOMPARE(no.asked.size(), 1);
            QVERIFY2(no.asked[0].contains(named), qPrintable(no.asked[0]));
            // Rejected is also the result of a dialog that is still open, so this shows that the
            // name was not accepted, not that the dialog closed.
            QCOMPARE(dialog->result(), int(QDialog::Rejected)); // not taken: the user said no
        } else {
            QVERIFY(no.asked.isEmpty());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)), QFileInfo(dir.filePath(named)));
        }
    }

    void loadDialogOffersConfigurationFiles()
    {
        const std::unique_ptr<QFileDialog> dialog(
            NewFileDialog(popup(PopupCall::FileSelect, "Load Configuration File", ".qsf")));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        // value(0) gives an empty string when there are no filters, so the check fails instead of
        // reading past the end.
        QVERIFY(dialog->nameFilters().value(0).contains("*.qsf"));
    }
};

QTEST_MAIN(PopupsTest)
#include "test_popups.moc"
