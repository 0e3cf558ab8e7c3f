// SPDX-License-Identifier: MIT
// The command table and the bytes each command puts on the wire.
#include "comms/CommandSet.h"

#include <QtTest>

#include <cctype>
#include <clocale>
#include <cstring>
#include <locale>
#include <set>

using namespace comms;

// Drives EncodeCommand and the command table directly, with no meter and no application object.
// The first test walks the table in order, and the data rows then give a command number and a
// float and expect the exact bytes, carriage return included. The tests share no state, but the
// last one changes the locale of the whole process and has to put it back.
class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsFiftyNumberedCommands()
    {
        // The meter knows fifty commands; a row left out of the table shows
        // as a gap in the numbering below.
        QCOMPARE(int(AllCommands().size()), 50);
        std::set<std::string> mnemonics;
        // Counts up with the rows, so a gap, a repeated number or a swapped pair fails at the
        // first row out of step.
        int expected = 1;
        for (const Command &c : AllCommands()) {
            QCOMPARE(c.number, expected++);
            const size_t n = std::strlen(c.mnemonic);
            QVERIFY2(n >= 2 && n <= 4, c.mnemonic);
            for (size_t i = 0; i < n; ++i)
                QVERIFY2(std::isupper(c.mnemonic[i]) || std::isdigit(c.mnemonic[i]), c.mnemonic);
            QVERIFY2(mnemonics.insert(c.mnemonic).second, c.mnemonic);
        }
        QCOMPARE(FindCommand(CMD_TIS)->mnemonic, "TIS");
        QCOMPARE(FindCommand(CMD_DPC)->ack, "DPI");
        QCOMPARE(FindCommand(CMD_TCC)->form, ArgForm::Fixed1);
    }

    void encodes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<float>("argument");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("status request") << 1 << 0.0f << QByteArray("CK\r");
        QTest::newRow("form none ignores its argument") << 2 << 123.75f << QByteArray("VR\r");
        QTest::newRow("set point, 3 decimals") << 13 << 150.5f << QByteArray("ATH150.500\r");
        QTest::newRow("negative set point") << 14 << -5.5f << QByteArray("ATL-5.500\r");
        // As a float 1.005 is about 1.004999995, so two decimals give 1.00 and not 1.01.
        QTest::newRow("float just below 1.005") << 47 << 1.005f << QByteArray("AOD1.00\r");
        QTest::newRow("one decimal") << 50 << 23.5f << QByteArray("TCC23.5\r");
        QTest::newRow("talk interval 0") << 31 << 0.0f << QByteArray("TIS0\r");
        QTest::newRow("talk interval 510") << 31 << 510.0f << QByteArray("TIS510\r");
        QTest::newRow("integer truncates") << 3 << 2.9f << QByteArray("EU2\r");
        QTest::newRow("integer truncates toward zero") << 48 << -2.9f << QByteArray("TOF-2\r");
        // 1e12 does not fit a 32-bit integer, so the highest one, 2147483647, goes out instead.
        QTest::newRow("integer beyond 32 bits holds the range") << 48 << 1e12f << QByteArray("TOF2147483647\r");
        QTest::newRow("type-specific input") << 7 << 0.0f << QByteArray("IP0T\r");
        // A number outside 1 to 50 gives an empty string, without even the carriage return.
        QTest::newRow("number 0") << 0 << 1.0f << QByteArray();
        QTest::newRow("number 51") << 51 << 1.0f << QByteArray();
    }
    void encodes()
    {
        QFETCH(int, number);
        QFETCH(float, argument);
        QFETCH(QByteArray, wire);
        QCOMPARE(QByteArray::fromStdString(EncodeCommand(number, argument)), wire);
    }

    void largestFloatFitsTheCommandRoom()
    {
        const std::string text = EncodeCommand(CMD_ATH, 3.4028235e38f);
        // Three letters, then 39 digits, the point and three decimals (43), then the carriage
        // return.
        QCOMPARE(int(text.size()), 3 + 43 + 1);
    }

    // A decimal comma on the wire would set the meter wrong.
    void numbersIgnoreTheUserLocale()
    {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
        };
        // The locale owns the facet, so nothing deletes it here. A locale built this way has no
        // name, and making it global leaves the C locale alone; that is why setlocale follows.
        const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
        const char *c = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        const std::string text = EncodeCommand(CMD_AVH, 2.25f);
        // Both locales go back before the comparison, because a failing QCOMPARE returns at once
        // and would leave the comma to later tests.
        std::setlocale(LC_NUMERIC, "C");
        std::locale::global(previous);
        QCOMPARE(QByteArray::fromStdString(text), QByteArray("AVH2.250\r"));
        if (!c)
            qInfo("de_DE.UTF-8 is not installed: only the C++ locale was changed");
    }
};

QTEST_APPLESS_MAIN(CommandsTest)
#include "test_commands.moc"
