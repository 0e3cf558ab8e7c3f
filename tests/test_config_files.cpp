// SPDX-License-Identifier: MIT
// Configuration files: the codec, saving and loading through the Config page.
#include "support/SmallDisk.h"
#include "support/WindowFixture.h"

#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/SettingsFields.h"
#include "editor/window/InputPage.h"
#include "editor/window/Summary.h"
#include "files/SettingsFile.h"
#include "files/window/ConfigFiles.h"
#include "shell/app/Startup.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace shell;
using namespace shell::runtime;
using namespace shell::window;
using editor::SettingsArray;

namespace {

// Answers the next file dialog with `path` (as an existing file when it exists).
struct FileDialogAnswer {
    // Keeps every popup call in order, so a test can look at titles and messages afterwards.
    testing::PopupRecorder popups;
    explicit FileDialogAnswer(const QString &path)
    {
        // The responder holds `this` and its own copy of the path, so the answer object must stay
        // alive while popups can still come. Popups other than the file dialog are recorded and
        // answered with 0.
        shell::runtime::SetPopupResponder([this, path](const PopupCall &call) {
            popups.calls.push_back(call);
            if (call.kind != PopupCall::FileSelect)
                return 0;
            // An empty path plays the user who cancels, and the caller's path is then left
            // unwritten.
            if (path.isEmpty())
                return VAL_NO_FILE_SELECTED;
            *call.path = path.toStdString();
            return QFile::exists(path) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
        });
    }
};

// Calls the page's callback directly with a commit event, as a click would. A FileDialogAnswer has
// to be in place first, since the load asks for its file through a popup.
void pressLoad()
{
    files::window::LoadConfig(testing::panels().configPage, CONFIG_LOAD, EVENT_COMMIT, &testing::session(), 0, 0);
}
void pressSave()
{
    files::window::SaveConfig(testing::panels().configPage, CONFIG_SAVE, EVENT_COMMIT, &testing::session(), 0, 0);
}

// Reads the name from the Config page's control, not from the session. A load or save that fails
// in a fresh window leaves it empty.
std::string fileName()
{
    std::string name;
    GetCtrlVal(testing::panels().configPage, CONFIG_FILE_NAME, &name);
    return name;
}

QByteArray fileText(const editor::SettingsArray &a)
{
    return QByteArray::fromStdString(files::EncodeSettingsFile(a));
}

// A failed open returns from this helper only; the test is marked as failed but its caller runs
// on. The file is closed on return, so the text is complete before a load reads it.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

// Tests the settings file from both ends: the codec alone, by encoding and decoding arrays of 17
// floats, and the Config page, by pressing Load or Save with a prepared answer to the file dialog.
// The page tests then compare the status text, the summary, the model and the controls with what
// the file held, or with what was there before a refusal. Every test gets its own window, while
// the temporary folder serves the whole class, so a file name used again is overwritten.
class ConfigFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Runs before each test and each data row, so no row sees the settings, status or file name an
    // earlier one left. cleanup() runs after a failed test too.
    void init() { QVERIFY(testing::loadWindow()); }
    void cleanup() { testing::closeWindow(); }

    void everyFloatReadsBackBitExact()
    {
        // The edges of the format: both zeros, the smallest denormal and normal numbers, and the
        // largest of either sign. 16777217 has no float of its own and is stored as 16777216.
        std::vector<float> specials{0.0f,          -0.0f,          1.0f / 3,    1e-45f, 1.17549435e-38f,
                                    3.4028235e38f, -3.4028235e38f, 123456.789f, 0.1f,   16777217.0f};
        // Random bit patterns reach all exponents, which random values from a plain range would
        // not. They differ from run to run.
        auto *random = QRandomGenerator::global();
        for (int i = 0; i < 2000; ++i) {
            std::uint32_t bits = random->generate();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            // The decoder refuses NaN and infinity, so they cannot take part in a round trip.
            if (std::isfinite(f))
                specials.push_back(f);
        }
        // Takes 17 numbers at a time, one for each slot; a remainder of fewer than 17 is dropped.
        for (size_t at = 0; at + 17 <= specials.size(); at += 17) {
            SettingsArray a{};
            std::copy(specials.begin() + at, specials.begin() + at + 17, a.begin());
            // Integer fields within what each can hold.
            for (auto [k, highest] :
                 {std::pair{0, 2.0f}, {1, 255.0f}, {2, 3.0f}, {8, 1.0f}, {10, 1.0f}, {15, 3.0f}, {16, 255.0f}})
                a[k] = std::trunc(std::clamp(std::fabs(a[k]), 0.0f, highest));
            // Slot 14 is a signed 32-bit integer. The bound of 2e9 lies inside its range, which
            // ends near 2.147e9.
            a[14] = std::trunc(std::clamp(a[14], -2e9f, 2e9f));
            const auto back = files::DecodeSettingsFile(files::EncodeSettingsFile(a));
            QVERIFY(back);
            // Compares bytes because == would take -0 for 0 and miss a lost sign.
            QCOMPARE(std::memcmp(back->data(), a.data(), sizeof a), 0);
        }
    }

    // The file's layout, written out here as the files in the field hold it:
    // each field of the table in its slot, read back into the same field,
    // and a whole-number field refused one past its range under its file name.
    void eachFieldInItsSlot_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qint64>("highest"); // of a whole number from 0; 0: any finite number
        // Leaving out `highest` marks a field that takes any finite number. The key also names the
        // data row, so a failure shows which field it was.
        const auto row = [](const char *key, int slot, const char *name, qint64 highest = 0) {
            QTest::newRow(key) << key << slot << name << highest;
        };
        row("inputClass", 0, "input class", 2);
        row("unitsCode", 1, "units code", 255);
        row("decimalPoint", 2, "decimal point", 3);
        row("voltRangeHigh", 3, "voltage range high");
        row("voltRangeLow", 4, "voltage range low");
        row("currRangeHigh", 5, "current range high");
        row("currRangeLow", 6, "current range low");
        row("alarmHigh", 7, "high alarm");
        row("alarmHighOn", 8, "high alarm enable", 1);
        row("alarmLow", 9, "low alarm");
        row("alarmLowOn", 10, "low alarm enable", 1);
        row("scaleHigh", 11, "scaling high");
        row("scaleLow", 12, "scaling low");
        row("deadband", 13, "deadband");
        row("tcOffset", 14, "thermocouple offset"); // a 32-bit integer: its ends are malformed()'s
        row("tcType", 15, "thermocouple type", 3);
        row("talkInterval", 16, "talk interval", 255);
    }
    void eachFieldInItsSlot()
    {
        QFETCH(QString, key);
        QFETCH(int, slot);
        QFETCH(QString, fileName);
        QFETCH(qint64, highest);
        const auto &table = editor::FieldTable();
        const auto info = std::find_if(table.begin(), table.end(), [&](const auto &i) { return key == i.key; });
        QVERIFY(info != table.end());
        // 2 lies within every whole-number range except the switches', which end at 1. It is never
        // 0, so a value in the wrong slot cannot pass for an unset field.
        const float value = highest == 1 ? 1.0f : 2.0f;

        // Default settings turn into an array of zeros. Comparing the whole array therefore also
        // shows that the field reached no second slot.
        editor::DeviceSettings s;
        editor::SetFieldValue(info->field, value, s);
        SettingsArray expected{};
        expected[size_t(slot)] = value;
        const SettingsArray a = editor::SettingsToArray(s);
        QCOMPARE(a, expected);
        // A thermocouple file (class 0) on a panel-mount meter takes every field.
        const auto back = files::DecodeSettingsFile(files::EncodeSettingsFile(a));
        QVERIFY(back);
        editor::DeviceSettings loaded;
        editor::ArrayToSettings(*back, true, loaded);
        QCOMPARE(editor::FieldValue(info->field, loaded), double(value));

        // Gives the decoder's reason, or an empty string when it accepts the value. The encoder
        // writes a value out of range as it stands; the check is made on reading.
        const auto refusal = [&](float wrong) {
            SettingsArray a = expected;
            a[size_t(slot)] = wrong;
            std::string why;
            return files::DecodeSettingsFile(files::EncodeSettingsFile(a), &why) ? QString() : QString(why.c_str());
        };
        const QString at = QString("value %1 (%2) on line %1 is ").arg(slot + 1).arg(fileName);
        QCOMPARE(refusal(std::numeric_limits<float>::quiet_NaN()), at + "nan, not a finite number");
        // Tries one step past either end: for the input class 3 and -1, both refused. A field with
        // `highest` 0 gets 1 and -1 and must accept them, so the expected reason is empty.
        for (const qint64 beyond : {highest + 1, qint64(-1)})
            QCOMPARE(refusal(float(beyond)),
                     highest == 0 ? QString() : at + QString("%1, outside 0 to %2").arg(beyond).arg(highest));
    }

    void writtenOnePerLineInTenCharacters()
    {
        SettingsArray a{};
        a[7] = 150.5f;
        // The last value ends with a newline too, so the split leaves an empty eighteenth item.
        const QList<QByteArray> lines = fileText(a).split('\n');
        QCOMPARE(lines.size(), 18); // 17 and the end
        // Values are padded on the left to ten characters: five spaces before the five of 150.5.
        QCOMPARE(lines[7], QByteArray("     150.5"));
        QCOMPARE(lines[0], QByteArray("         0"));
    }

    // What this program and earlier files wrote: any separators, CRLF, -0
    // and a leading +.
    void readerTakesAnySeparators()
    {
        // A run of separators counts as one: the blank line after 5 and the spaces around the
        // comma after 6 add no values, so the count stays at 17.
        const auto a = files::DecodeSettingsFile("1,2\t3 4\r\n5\n\n6 , 7,8,1,10,1,12,13,14,-0,+3,17 \r\n\n");
        QVERIFY(a);
        QCOMPARE((*a)[16], 17.0f);
        QCOMPARE((*a)[3], 4.0f);
        // -0 equals 0 in a comparison; only the sign bit shows that it was kept.
        QVERIFY(std::signbit((*a)[14]));
        QCOMPARE((*a)[15], 3.0f);
        QVERIFY(files::DecodeSettingsFile("+1 2 3 4 5 6 7 8 0 10 1 12 13 14 15 0 1e2\n"));
        // Whole-number fields are judged after the fraction is cut: 2.9 counts as class 2, 3.5 as
        // 3 decimals, -0.5 as 0 and 255.9 as 255. A carriage return alone is enough to end the
        // last line.
        QVERIFY(files::DecodeSettingsFile("2.9 255 3.5 4 5 6 7 8 1.9 10 -0.5 12 13 -2147483648 3 0 255.9\r"));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        const QByteArray sixteen = "1 2 3 4 5 6 7 8 1 10 0 12 13 14 15 3";
        const QByteArray good = sixteen + " 17\n";
        const auto with = [&](int index, const QByteArray &value) {
            QList<QByteArray> words = good.trimmed().split(' ');
            words[index] = value;
            return words.join('\n') + "\r\n";
        };
        QTest::newRow("16 numbers") << sixteen + "\n"
                                    << "holds 16 of the 17 values";
        QTest::newRow("empty") << QByteArray() << "holds 0 of the 17 values";
        QTest::newRow("a word") << with(3, "x") << "line 4: \"x\" is not a number";
        QTest::newRow("nan") << with(16, "nan") << "value 17 (talk interval) on line 17 is nan, not a finite number";
        QTest::newRow("inf") << with(0, "-inf") << "not a finite number";
        QTest::newRow("beyond float") << with(3, "1e39") << "beyond any single-precision number";
        // The length is given because the first byte is zero and would end the string. No
        // separator follows the four bytes, so they form one word with the 1 and are shown as
        // question marks.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4) + sixteen + "\n"
                                << "line 1: \"????1\" is not a number";
        QTest::newRow("class 7") << with(0, "7") << "value 1 (input class) on line 1 is 7, outside 0 to 2";
        QTest::newRow("class -1") << with(0, "-1") << "outside 0 to 2";
        QTest::newRow("class beyond 32 bits") << with(0, "3e9") << "outside 0 to 2";
        QTest::newRow("units code 256") << with(1, "256") << "(units code) on line 2 is 256, outside 0 to 255";
        QTest::newRow("decimal point 4") << with(2, "4") << "(decimal point) on line 3 is 4, outside 0 to 3";
        QTest::newRow("alarm enable 2") << with(8, "2") << "(high alarm enable) on line 9 is 2, outside 0 to 1";
        QTest::newRow("low alarm enable -1") << with(10, "-1") << "(low alarm enable)";
        QTest::newRow("thermocouple type 4") << with(15, "4") << "(thermocouple type) on line 16 is 4";
        QTest::newRow("offset beyond 32 bits") << with(14, "-3e9") << "beyond a 32-bit integer";
        QTest::newRow("talk interval 256") << with(16, "256") << "(talk interval) on line 17 is 256, outside 0 to 255";
        // A number too large for any 32-bit integer still gets the field's own range in its
        // message.
        QTest::newRow("talk interval beyond 32 bits") << with(16, "-1e10") << "outside 0 to 255";
        // The comma separates values, so 150,5 is read as 150 and 5 and makes 18 of 17.
        QTest::newRow("decimal comma") << with(7, "150,5") << "holds 18 values, not 17 (a decimal comma?)";
        QTest::newRow("a word after the last value") << good + "more\n"
                                                     << "holds 18 values, not 17";
        // Without a line end, 12 might be what is left of 120, so the file is refused although it
        // holds 17 numbers. The next row shows that a space is not enough.
        QTest::newRow("cut inside the last value") << sixteen + " 12"
                                                   << "no line end after the last value";
        QTest::newRow("cut after the last value") << sixteen + " 120 "
                                                  << "no line end after the last value";
    }
    void malformed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        std::string why;
        QVERIFY(!files::DecodeSettingsFile(std::string_view(text.constData(), text.size()), &why));
        QVERIFY2(QString::fromStdString(why).contains(problem), why.c_str());

        // Through the page: refused, nothing changed.
        const QString path = dir_.filePath("bad.qsf");
        writeFile(path, text);
        // The summary, the array and the settings are each noted before the load, since a refused
        // file must not reach even one of them.
        const auto summaryBefore = testing::summaryLines();
        const auto arrayBefore = testing::session().model.Array();
        const auto settingsBefore = editor::SettingsToArray(testing::session().model.Settings());
        FileDialogAnswer answer(path);
        pressLoad();
        QCOMPARE(testing::statusText(), std::string("Error loading configuration file"));
        QCOMPARE(testing::summaryLines(), summaryBefore);
        QCOMPARE(testing::session().model.Array(), arrayBefore);
        QCOMPARE(editor::SettingsToArray(testing::session().model.Settings()), settingsBefore);
        QCOMPARE(fileName(), std::string());
        // The three pages must take input again after a refusal, or the user could not try another
        // file.
        for (int page : {testing::panels().inputPage, testing::panels().configPage, testing::panels().portPage})
            QVERIFY(!testing::inputLocked(page));
    }

    // Loading a named pipe is refused at once.  Should the open wait for a
    // writer, one comes after a moment with a good file, and the load then
    // (wrongly) succeeds instead of hanging the test.
    void namedPipeIsRefusedWithoutWaiting()
    {
        const QString path = dir_.filePath("pipe.qsf");
        QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            // The slots not given are 0, which every field accepts, so the decoder would take this
            // file if the load read the pipe.
            const QByteArray good = fileText(SettingsArray{1, 31, 1});
            // Gives up after 100 waits of 20 ms, about two seconds, when nobody opens the pipe for
            // reading.
            for (int tries = 0; tries < 100 && !done; ++tries) {
                QThread::msleep(20);
                // Without O_NONBLOCK this open would itself wait for a reader. With it the call
                // fails while there is none, and the loop tries again.
                const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) { // a reader is waiting on the other end
                    [[maybe_unused]] auto n = ::write(fd, good.constData(), size_t(good.size()));
                    ::close(fd);
                    return;
                }
            }
        });
        FileDialogAnswer answer(path);
        pressLoad();
        // Ends the writer's loop early, so the join waits for about one sleep and not for all the
        // tries. No check may stand between starting the thread and joining it: a return there
        // would destroy a running thread and end the program.
        done = true;
        writer.join();
        QCOMPARE(testing::statusText(), std::string("Error loading configuration file"));
        QCOMPARE(fileName(), std::string());
    }

    // Saved after a status read, loaded into a fresh program: the same summary.
    void savedAfterAReadLoadsBackTheSame()
    {
        auto meter = testing::startMeter(650);
        QVERIFY(meter);
        sim::MeterState m;
        m.inputClass = 2;
        m.decimalIndex = 2;
        m.alarmHigh = 18750;
        m.currRangeLow = 400;
        m.currScaleHigh = 5000;
        m.unitsCode = 51;
        // The state is set before the startup below, which reads it from the simulated meter.
        meter->setState(m);
        testing::PopupRecorder quiet;
        shell::app::FinishStartup(testing::session());
        QCOMPARE(testing::statusText(), std::string("Status read OK!"));
        const auto saved = testing::summaryLines();
        const QString path = dir_.filePath("read.qsf");
        {
            FileDialogAnswer answer(path);
            pressSave();
            QCOMPARE(answer.popups.calls[0].title, std::string("Save Configuration File"));
            QCOMPARE(answer.popups.calls[0].message, std::string(".qsf"));
        }
        QCOMPARE(testing::statusText(), std::string("Configuration file saved successfully!"));
        QCOMPARE(fileName(), path.toStdString());

        testing::closeWindow();
        meter.reset();
        QVERIFY(testing::loadWindow());
        // The file's 17 values say nothing of the kind of meter, and no meter is there to ask now,
        // so the kind is set by hand.
        testing::session().connection.meter.deviceModel = 6; // the same meter kind
        testing::session().connection.meter.panelMount = 1;
        testing::session().model.Settle();
        // The fresh summary has to differ first, or the comparison after the load would prove
        // nothing.
        QVERIFY(testing::summaryLines() != saved);
        FileDialogAnswer answer(path);
        pressLoad();
        QCOMPARE(testing::statusText(), std::string("Configuration file loaded successfully!"));
        testing::session().model.Settle();
        QCOMPARE(testing::summaryLines(), saved);
        QCOMPARE(fileName(), path.toStdString());
    }

    // A voltage file loaded while the page shows thermocouple.
    void loadingSwitchesThePage()
    {
        SettingsArray a{};
        a[0] = 1;
        a[1] = 31; // kPa
        a[2] = 3;
        a[3] = 5;
        a[5] = 20;
        a[6] = 4;
        a[7] = 12.5f;
        a[16] = 2.9f;
        // Starts the page in the other family, so the load itself has to bring in the voltage
        // layout.
        editor::window::SwitchInputFamily(testing::session(), 0); // the thermocouple layout: two decimal places offered
        const QString path = dir_.filePath("voltage.qsf");
        writeFile(path, fileText(a));
        FileDialogAnswer answer(path);
        pressLoad();
        QCOMPARE(testing::session().model.Settings().inputClass, 1);
        int decimal = -1;
        // Index 3 is not among the thermocouple layout's choices, so it shows that the ring was
        // filled anew before its choice was set.
        GetCtrlIndex(testing::panels().inputPage, INPUT_DECIMAL_RING, &decimal);
        QCOMPARE(decimal, 3);
        int visible = 0;
        GetCtrlAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, ATTR_VISIBLE, &visible);
        QCOMPARE(visible, 1);
        std::string tag;
        GetTreeItemTag(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem, &tag);
        // A units item carries its code as text in its tag, which is how the 31 of slot 1 is
        // recognised here.
        QCOMPARE(tag, std::string("31"));
        int colour = 0;
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_UNITS_TREE, testing::session().selection.unitsItem,
                             ATTR_LABEL_BGCOLOR, &colour);
        QCOMPARE(colour, VAL_DK_RED);
        int marked = 0;
        // The range trees mark an item by position: the high end of 5 belongs to item 2 of the
        // voltage tree, and 20 with 4 to item 0 of the current tree.
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_VRANGE_TREE, 2, ATTR_SELECTED, &marked);
        QCOMPARE(marked, 1);
        GetTreeItemAttribute(testing::panels().inputPage, INPUT_IRANGE_TREE, 0, ATTR_SELECTED, &marked);
        QCOMPARE(marked, 1);
        QCOMPARE(testing::session().selection.voltRangeIndex, 2);
        double v = 0;
        GetCtrlVal(testing::panels().inputPage, INPUT_VRANGE_HIGH, &v);
        QCOMPARE(v, 5.0);
        GetCtrlVal(testing::panels().inputPage, INPUT_ALARM_HIGH, &v);
        QCOMPARE(v, 12.5);
        QCOMPARE(int(testing::session().model.Settings().talkInterval), 2); // 2.9 truncated
        int talk = 0;
        GetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, &talk);
        QCOMPARE(talk, 2);
    }

    void panelMountElementsOnlyOnAPanelMountMeter_data()
    {
        QTest::addColumn<int>("panelMount");
        QTest::newRow("standard") << 0;
        QTest::newRow("panel-mount") << 1;
    }
    void panelMountElementsOnlyOnAPanelMountMeter()
    {
        QFETCH(int, panelMount);
        testing::session().connection.meter.panelMount = panelMount;
        // Starting values that all differ from the file's, so afterwards a kept value can be told
        // from a loaded one: 7 against 2.5, 8 against -5 and 1 against 3.
        testing::session().model.EditSettings([](editor::DeviceSettings &d) {
            d.deadband = 7.0f;
            d.tcOffset = 8;
            d.tcType = 1;
        });
        SettingsArray a{};
        a[0] = 0;
        // 200 is within the decoder's 0 to 255, so the load succeeds. The model takes the code
        // while the selected units item stays as it was.
        a[1] = 200; // no such units item
        a[13] = 2.5f;
        a[14] = -5;
        a[15] = 3;
        const QString path = dir_.filePath("thermo.qsf");
        writeFile(path, fileText(a));
        const int tcItemBefore = testing::session().selection.tcUnitsItem;
        FileDialogAnswer answer(path);
        pressLoad();
        QCOMPARE(int(testing::session().model.Settings().unitsCode), 200);
        QCOMPARE(testing::session().selection.tcUnitsItem, tcItemBefore);
        // The file is accepted for both kinds of meter; without a panel mount these three elements
        // are passed over and the earlier settings stand.
        QCOMPARE(testing::session().model.Settings().deadband, panelMount ? 2.5f : 7.0f);
        QCOMPARE(testing::session().model.Settings().tcOffset, panelMount ? -5 : 8);
        QCOMPARE(testing::session().model.Settings().tcType, panelMount ? 3 : 1);
        // The summary put the kept values back into the array.
        QCOMPARE(testing::session().model.Array()[13], testing::session().model.Settings().deadband);
    }

    void cancellingChangesNothing()
    {
        SetCtrlVal(testing::panels().configPage, CONFIG_FILE_NAME, "/earlier.qsf");
        ShowStatusForTest();
        // The empty path cancels both dialogs below. The name and the status were given known
        // texts first, so a write by either button would show.
        FileDialogAnswer answer{QString()};
        pressLoad();
        pressSave();
        QCOMPARE(fileName(), std::string("/earlier.qsf"));
        QCOMPARE(testing::statusText(), std::string("before"));
    }

    // A save that cannot finish leaves the file that was there.
    void failedSaveKeepsTheOldFile()
    {
        // A folder of its own, because the list of files at the end must hold this one alone.
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.qsf");
        const QByteArray old = fileText(SettingsArray{}) + "# the old file, long enough to notice\n";
        writeFile(path, old);
        editor::SettingsArray filled{};
        // Unlike the zeros of the old file, so a partly written new one could not pass for it. The
        // 17 lines of eleven bytes come to 187, well past the limit of 50.
        filled.fill(123.25f);
        testing::session().model.SetArray(filled);

        // Writing stops after 50 bytes, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Going over the file size limit raises SIGXFSZ, which ends a process by default. With the
        // signal ignored the write fails with an error instead, and the save has to deal with
        // that.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 50;
        setrlimit(RLIMIT_FSIZE, &small);
        {
            FileDialogAnswer answer(path);
            pressSave();
        }
        // The limit applies to every file the process writes, so it is lifted before any check can
        // fail and return.
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(testing::statusText(), std::string("Error saving configuration file."));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(fileName(), std::string());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.qsf"}); // no temporary left

        // A folder that is not there.
        FileDialogAnswer answer(dir.filePath("no-such-folder/x.qsf"));
        pressSave();
        QCOMPARE(testing::statusText(), std::string("Error saving configuration file."));
        // Covers both failures above, the write cut short and the missing folder.
        for (int page : {testing::panels().inputPage, testing::panels().configPage, testing::panels().portPage})
            QVERIFY(!testing::inputLocked(page));
    }

    // A folder that cannot be written: a read-only file system (as root), or
    // a folder without the write right (anyone else).
    void folderThatCannotBeWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.qsf");
        std::optional<testing::SmallDisk> disk;
        // Permission bits do not stop root, so root gets a separate disk that can be made
        // read-only. It has to be in place before the old file is written, and the file before the
        // disk is closed to writing.
        if (::geteuid() == 0) {
            disk.emplace(dir.path());
            QVERIFY2(disk->why().isEmpty(), qPrintable(disk->why()));
        }
        const QByteArray old = fileText(SettingsArray{});
        writeFile(path, old);
        if (disk)
            QVERIFY(disk->makeReadOnly());
        else
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        editor::SettingsArray filled{};
        filled.fill(7.0f);
        testing::session().model.SetArray(filled);
        {
            FileDialogAnswer answer(path);
            pressSave();
        }
        QCOMPARE(testing::statusText(), std::string("Error saving configuration file."));
        // The folder keeps its read and search rights, so the old file can still be opened and
        // compared.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        // Closed before the disk is given up, since an open file keeps a file system busy.
        f.close();
        if (disk)
            disk.reset();
        else
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (int page : {testing::panels().inputPage, testing::panels().configPage, testing::panels().portPage})
            QVERIFY(!testing::inputLocked(page));
    }

private:
    // Puts a known text in the status line, so a test can tell that nothing wrote there since.
    static void ShowStatusForTest() { shell::runtime::SetCtrlVal(testing::panels().mainPanel, MAIN_STATUS, "before"); }
};

// The window needs an application object, which this macro creates before the tests run.
QTEST_MAIN(ConfigFilesTest)
#include "test_config_files.moc"
