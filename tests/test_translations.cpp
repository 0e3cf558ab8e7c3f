// SPDX-License-Identifier: MIT
// The window in the user's language, chosen by the locale as start-up does:
// German under de_DE.UTF-8, the English source word for word under C.
// Qt's own texts (Yes, No, the file dialog) follow.  The suite runs twice,
// told by QUILLSPAN_TEST_LANGUAGE which language the locale asks for.
#include "support/WindowFixture.h"

#include "editor/window/Summary.h"
#include "files/window/ConfigFiles.h"
#include "shell/Translations.h"
#include "shell/app/ProgramSettings.h"
#include "shell/runtime/PopupDialogs.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace shell::runtime;
using namespace shell::window;

namespace {

// A text as the user reads it: a mnemonic's "&" is not shown.
QString shown(QString text)
{
    // The order matters. A doubled "&&" stands for a real ampersand, so it is parked as \x01
    // before the single ones are removed, then put back as one "&": "Save && &Quit" becomes "Save
    // & Quit". Without the parking both would vanish.
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
}

// Every line of text the user can read in `w` and its children.
QStringList linesIn(QWidget *w)
{
    QStringList texts;
    // findChildren goes down through all levels, so for the main window this takes in the labels
    // of its pages as well, including those on tabs not in front.
    for (auto *label : w->findChildren<QLabel *>())
        texts << label->text();
    // The base class covers push buttons and check boxes alike.
    for (auto *button : w->findChildren<QAbstractButton *>())
        texts << button->text();
    for (auto *group : w->findChildren<QGroupBox *>())
        texts << group->title();
    // All items of a ring count, not just the one selected, so a text can be found whatever the
    // current setting is.
    for (auto *ring : w->findChildren<QComboBox *>())
        for (int i = 0; i < ring->count(); ++i)
            texts << ring->itemText(i);
    for (auto *tab : w->findChildren<QTabWidget *>())
        for (int i = 0; i < tab->count(); ++i)
            texts << tab->tabText(i);
    // Longer texts are split so that a heading inside one can be matched as a line of its own.
    for (auto *edit : w->findChildren<QTextEdit *>())
        texts << edit->toPlainText().split('\n');
    QStringList lines;
    for (const QString &text : texts)
        lines << shown(text);
    return lines;
}

// The mnemonic letter of a text ("&Read" gives 'r'), or none.
QChar mnemonic(const QString &text)
{
    // Stopping one short of the end means there is a character after each "&" looked at; a lone
    // "&" at the very end gives no mnemonic.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        // Steps over the second half of a "&&" pair. Otherwise that "&" would be taken as the
        // start of a mnemonic, and "&&Read" would wrongly give 'r'.
        ++i;
    }
    // The null character is the "none" that callers test with isNull().
    return {};
}

} // namespace

// The translations are set up once, before the first window is loaded, and stay until the suite
// ends. The window is loaded and closed anew around each test function and each data row, so its
// texts are made with the language already chosen.
class TranslationsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<shell::Translations> translations_;
    bool german_ = false;

private slots:
    void initTestCase()
    {
        // An unset variable reads as an empty string and fails the check below, so a run that was
        // not told its language cannot pass as the English one. A failure in initTestCase keeps
        // the tests themselves from running.
        const QString expected = qEnvironmentVariable("QUILLSPAN_TEST_LANGUAGE");
        QVERIFY2(expected == "de" || expected == "en", "QUILLSPAN_TEST_LANGUAGE names the locale's language");
        german_ = expected == "de";
        translations_ = std::make_unique<shell::Translations>(); // by the system locale, as start-up
        // English is the source text and has no translation of its own, so its language name is
        // empty.
        QCOMPARE(translations_->language(), german_ ? QString("de") : QString());
    }
    void init() { QVERIFY(testing::loadWindow()); }
    void cleanup() { testing::closeWindow(); }

    void pageTexts_data()
    {
        // The rows take one example of the different kinds of text linesIn gathers. The two
        // languages must differ in each row, since the test also requires the other language's
        // text to be absent.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("tab") << "MAIN_PANEL"
                             << "Calibration"
                             << "Kalibrierung";
        QTest::newRow("done") << "MAIN_PANEL"
                              << "Done"
                              << "Fertig";
        QTest::newRow("calibration label") << "CAL_PAGE"
                                           << "Reference temperature (°C)"
                                           << "Referenztemperatur (°C)";
        QTest::newRow("calibration button") << "CAL_PAGE"
                                            << "Calibrate cold junction"
                                            << "Vergleichsstelle kalibrieren";
        QTest::newRow("input label") << "INPUT_PAGE"
                                     << "Decimal point"
                                     << "Dezimalpunkt";
        QTest::newRow("input ring item") << "INPUT_PAGE"
                                         << "DC Voltage"
                                         << "Gleichspannung";
        QTest::newRow("input button") << "INPUT_PAGE"
                                      << "Read from meter"
                                      << "Vom Gerät lesen";
        QTest::newRow("config label") << "CONFIG_PAGE"
                                      << "Settings summary"
                                      << "Übersicht der Einstellungen";
        QTest::newRow("config button") << "CONFIG_PAGE"
                                       << "Save file..."
                                       << "Datei speichern...";
        QTest::newRow("port label") << "PORT_PAGE"
                                    << "Baud rate"
                                    << "Baudrate";
        QTest::newRow("port check box") << "PORT_PAGE"
                                        << "Enable calibration"
                                        << "Kalibrierung freigeben";
        QTest::newRow("help heading") << "HELP_PAGE"
                                      << "Connecting the meter"
                                      << "Gerät anschließen";
        QTest::newRow("help's keys") << "HELP_PAGE"
                                     << "Keys"
                                     << "Tasten";
    }
    void pageTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // findChild looks at descendants alone and would not find the window by its own name, so
        // MAIN_PANEL is handled apart.
        QWidget *window = testing::mainWindow();
        QWidget *w = page == "MAIN_PANEL" ? window : window->findChild<QWidget *>(page);
        QVERIFY(w);
        const QStringList lines = linesIn(w);
        // The list is searched for a whole line, not part of one: "Done" does not match a longer
        // sentence that contains it.
        QVERIFY2(lines.contains(german_ ? german : english), qPrintable(lines.join(" | ")));
        // Catches a text left in the other language beside the right one. A new row therefore
        // needs wording that does not also occur untranslated elsewhere on the same page.
        QVERIFY(!lines.contains(german_ ? english : german));
    }

    // What a screen reader says of a control is in the user's language too.
    void accessibleWords_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("name"); // the name, else the description
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("tab name") << "MAIN_TAB" << true << "Pages"
                                  << "Seiten";
        QTest::newRow("button") << "INPUT_GET" << false << "Reads every setting from the meter"
                                << "Liest alle Einstellungen aus dem Gerät";
        QTest::newRow("check box") << "INPUT_HIGH_ALARM_ON" << false << "Switches the high alarm on"
                                   << "Schaltet den oberen Alarm ein";
    }
    void accessibleWords()
    {
        QFETCH(QString, control);
        QFETCH(bool, name);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // The search by object name covers the whole window, so a control is found even when its
        // page is not in front.
        const QWidget *w = testing::mainWindow()->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(name ? w->accessibleName() : w->accessibleDescription(), german_ ? german : english);
    }

    // Qt's own buttons on the one popup seam's dialogs.
    void popupButtons()
    {
        // The box is built but not run, so nothing waits for an answer; the test owns it and
        // deletes it at the end.
        const std::unique_ptr<QMessageBox> box(
            NewPopupBox({PopupCall::Confirm, "Confirm", "Set the QX-2700 with these settings?", nullptr, false, {}}));
        // Qt may put a mnemonic into its button texts, and where it does so is not under test, so
        // `shown` takes it out first.
        QCOMPARE(shown(box->button(QMessageBox::Yes)->text()), german_ ? QString("Ja") : QString("Yes"));
        QCOMPARE(shown(box->button(QMessageBox::No)->text()), german_ ? QString("Nein") : QString("No"));
    }

    void fileDialog()
    {
        // Declared before the dialog so that it is destroyed after it: the dialog's call holds a
        // pointer to this string.
        std::string path;
        const std::unique_ptr<QFileDialog> dialog(
            NewFileDialog({PopupCall::FileSelect, "Save Configuration File", ".qsf", &path, true, {}}));
        QCOMPARE(dialog->nameFilters().value(0),
                 german_ ? QString("Konfigurationsdateien (*.qsf)") : QString("Configuration files (*.qsf)"));
        // The button box can be found as a child because the dialog is made of Qt's own widgets.
        auto *cancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        QCOMPARE(shown(cancel->text()), german_ ? QString("Abbrechen") : QString("Cancel"));
    }

    // What the program writes for itself and other programs reads the same
    // in every language: a saved .qsf file and the program settings.
    void filesStayInCLocale()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        shell::Session &s = testing::session();
        // Both values have a fraction, since that is where the languages part: German number
        // formatting would write 150,5 and -0,25.
        s.model.EditSettings([](editor::DeviceSettings &d) {
            d.alarmHigh = 150.5f;
            d.scaleLow = -0.25f;
        });
        s.model.Settle();
        const QString path = dir.filePath("kept.qsf");
        testing::PopupRecorder popups;
        // Plays the user. A request for a file gets the path in the temporary directory and the
        // answer that a new file was chosen; other popups are answered with 0. The calls are
        // recorded either way.
        SetPopupResponder([&popups, path](const PopupCall &call) {
            popups.calls.push_back(call);
            if (call.kind != PopupCall::FileSelect)
                return 0;
            *call.path = path.toStdString();
            return VAL_NEW_FILE_SELECTED;
        });
        // Calls the button's callback directly, with the session as its data. It has finished when
        // it returns, so the file can be read straight after.
        files::window::SaveConfig(testing::panels().configPage, CONFIG_SAVE, EVENT_COMMIT, &s, 0, 0);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QStringList values;
        // Trimming drops a carriage return at the line's end, so the values compare equal with
        // either kind of line ending.
        for (const QByteArray &line : bytes.split('\n'))
            values << QString::fromLatin1(line.trimmed());
        // The numbers must stand alone on their lines. The comma is looked for in the whole file,
        // so a decimal comma in a value not named here fails too.
        QVERIFY2(values.contains("150.5") && values.contains("-0.25") && !bytes.contains(','), bytes.constData());

        // Five digits, so that a thousands separator would show: German grouping would make it
        // 19.200.
        s.options.baudRate = 19200;
        shell::app::SaveProgramSettings(s.panels, s.options);
        QFile settings(QString::fromStdString(testing::settingsFile()));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray kept = settings.readAll();
        QVERIFY2(kept.contains("BAUD=19200") && kept.contains("COM=1"), kept.constData());
    }

    // A mnemonic works on the page shown, the tab bar and the window's own
    // buttons: no letter may serve two of them, in any language.  On the
    // Input page fields never in use together may share one (their labels
    // are dimmed with them); it is checked in each input class.
    void mnemonicsUniquePerPage()
    {
        QWidget *window = testing::mainWindow();
        auto *tab = window->findChild<QTabWidget *>("MAIN_TAB");
        QVERIFY(tab);
        // Texts in reach whichever page is in front; they are put ahead of each page's own in
        // checkPage.
        QStringList shared;
        for (auto *button : window->findChildren<QAbstractButton *>())
            if (!tab->isAncestorOf(button))
                shared << button->text();
        // A label's mnemonic moves the focus to its buddy. Without a buddy the letter does
        // nothing, so such labels cannot clash.
        for (auto *label : window->findChildren<QLabel *>())
            if (!tab->isAncestorOf(label) && label->buddy())
                shared << label->text();
        for (int i = 0; i < tab->count(); ++i)
            shared << tab->tabText(i);
        QStringList clashes;
        // Checks one page. An empty `state` counts all its controls; otherwise only those enabled
        // in that state count, and the state is named in the message.
        const auto checkPage = [&](int page, const QString &state) {
            QWidget *pageWidget = tab->widget(page);
            // isEnabledTo asks about the control and its parents below the page, leaving out the
            // page itself and what is above it. Were one of those disabled, plain isEnabled would
            // drop all the controls and the check would pass on nothing.
            const auto inUse = [&](QWidget *w) { return state.isEmpty() || w->isEnabledTo(pageWidget); };
            QStringList texts = shared;
            for (auto *button : pageWidget->findChildren<QAbstractButton *>())
                if (inUse(button))
                    texts << button->text();
            for (auto *label : pageWidget->findChildren<QLabel *>())
                if (label->buddy() && inUse(label))
                    texts << label->text();
            // Maps a letter to the text that last used it. With "&Done" on the window and
            // "&Decimal point" on a page, the first takes 'd' and the second is reported against
            // it. Letters are compared in lower case, as mnemonic() returns them.
            QHash<QChar, QString> taken;
            for (const QString &text : texts) {
                const QChar letter = mnemonic(text);
                if (letter.isNull())
                    continue;
                if (taken.contains(letter))
                    clashes << QString("page %1%2: \"%3\" and \"%4\" share &%5")
                                   .arg(page)
                                   .arg(state.isEmpty() ? QString() : ", " + state)
                                   .arg(taken.value(letter), text, letter);
                // Runs after a clash as well, so a third text with the same letter is reported
                // against the second.
                taken.insert(letter, text);
            }
        };
        // The Input page is left out here, because counting all its controls at once would report
        // pairs that are not in use together. It is checked state by state below.
        for (int page = 0; page < tab->count(); ++page)
            if (tab->widget(page)->objectName() != "INPUT_PAGE")
                checkPage(page, {});
        testing::forEachInputState(
            [&](const QString &state) { checkPage(tab->indexOf(window->findChild<QWidget *>("INPUT_PAGE")), state); });
        // Clashes are collected and reported together, so one run shows them all.
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
