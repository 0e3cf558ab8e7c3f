// SPDX-License-Identifier: MIT
// Reading a status reply into values: pure, from the reply bytes.
#include "device/StatusReply.h"

#include <QtTest>

#include <cstring>

using device::ReadStatusValues;
using device::StatusValues;
using editor::Field;

namespace {

// Lays `body` at the start of a fixed-size reply, ends it with one carriage return and leaves
// kReplyFiller behind that. A body as long as the reply or longer is cut to kReplySize and gets no
// carriage return.
comms::ReplyBuffer reply(const QByteArray &body)
{
    comms::ReplyBuffer b;
    b.fill(comms::kReplyFiller);
    const size_t n = std::min<size_t>(body.size(), comms::kReplySize);
    // `n` is the smaller of the two sizes, so the copy stays inside both. The bytes go over by
    // count, so a NUL in the body arrives too, which the "EU and a NUL" row depends on.
    std::memcpy(b.data(), body.constData(), n);
    if (n < comms::kReplySize)
        b[n] = '\r';
    return b;
}

// Numbers come as a whole part and a thousandths part: HALI:150 HALD:500 reads as 150.5. The
// closing blank lets the class tags follow directly. This must stand before the three bodies built
// from it, since they are initialised in the order they are written.
const QByteArray kCommon = "DP:2 HAS:1 LAS:0 HALI:150 HALD:500 LALI:-5 LALD:250 TIS:21 EU:14 ";
// The range ends are sent in hundredths: R1H:1000 reads as 10.0.
const QByteArray kVoltage = "IP:1 " + kCommon + "RVLI:0 RVLD:0 RVHI:100 RVHD:250 R1L:0 R1H:1000";
const QByteArray kCurrent = "IP:2 " + kCommon + "RCLI:-1 RCLD:-500 RCHI:20 RCHD:0 R2L:400 R2H:2000";
const QByteArray kThermo = "IP:0 " + kCommon + "TOF:-3 TC:1";

// Cuts one field out, from the first match of `tag` through the blank after it, or to the end of
// the body when it is the last field. The tag must occur in the body. It is a plain text search,
// so include the colon.
QByteArray without(QByteArray body, const QByteArray &tag)
{
    const qsizetype at = body.indexOf(tag);
    const qsizetype end = body.indexOf(' ', at);
    return body.remove(at, (end < 0 ? body.size() : end + 1) - at);
}

} // namespace

class StatusReplyTest : public QObject {
    Q_OBJECT
private slots:
    void voltageReply()
    {
        const auto v = ReadStatusValues(reply(kVoltage), false);
        QVERIFY(v);
        QCOMPARE(v->settings.inputClass, 1);
        QCOMPARE(v->settings.decimalPoint, 2);
        QCOMPARE(v->settings.alarmHighOn, 1);
        QCOMPARE(v->settings.alarmHigh, 150.5f);
        QCOMPARE(v->settings.alarmLow, -4.75f); // -5 and 250 thousandths add as numbers
        // TIS counts half seconds and the odd one is dropped: 21 / 2 gives 10.
        QCOMPARE(v->settings.talkInterval, std::uint8_t(10));
        QCOMPARE(v->settings.scaleHigh, 100.25f);
        QCOMPARE(v->settings.voltRangeHigh, 10.0f);
        QCOMPARE(v->unitsCode, 14);
        QVERIFY(v->reports(Field::VoltRangeHigh) && !v->reports(Field::CurrRangeHigh));
        // No deadband here: the body has no AOD and is read as one from a standard meter.
        QVERIFY(v->hasScaling && !v->hasDeadband && !v->hasThermocouple);
    }

    void currentAndThermocoupleReplies()
    {
        const auto c = ReadStatusValues(reply(kCurrent + " AOD:125"), true);
        QVERIFY(c);
        // The thousandths carry their own sign: -1 and -500 give -1.5, where -1 and 500 would give
        // -0.5.
        QCOMPARE(c->settings.scaleLow, -1.5f);
        QCOMPARE(c->settings.currRangeLow, 4.0f);
        QCOMPARE(c->settings.deadband, 1.25f);
        // AOD is in hundredths, so 50 becomes the 0.5 that `kept.deadband` must hold at the end.
        const auto t = ReadStatusValues(reply(kThermo + " AOD:50"), true);
        QVERIFY(t);
        QCOMPARE(t->settings.tcOffset, -3);
        QCOMPARE(t->settings.tcType, 1);
        QVERIFY(!t->hasScaling && !t->reports(Field::VoltRangeLow) && !t->reports(Field::CurrRangeLow));

        // What the reply does not hold stays as it was: the other classes' fields.
        editor::DeviceSettings kept;
        // These values differ from what the reply could bring. The first two must outlive the
        // call, as a thermocouple reply has no such fields, while tcType must give way to the
        // reply's 1.
        kept.voltRangeHigh = 7;
        kept.scaleLow = -2;
        kept.tcType = 3;
        device::ApplyStatusValues(*t, kept);
        QCOMPARE(kept.voltRangeHigh, 7.0f);
        QCOMPARE(kept.scaleLow, -2.0f);
        QCOMPARE(kept.tcType, 1);
        QCOMPARE(kept.deadband, 0.5f);
        QCOMPARE(kept.alarmLow, -4.75f);
    }

    // What each kind of meter must send, and what makes a reply unusable.
    void neededTags_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("panelMount");
        QTest::addColumn<bool>("ok");
        QTest::newRow("standard thermocouple needs no AOD, TOF, TC")
            << without(without(kThermo, "TOF:"), "TC:") << false << true;
        QTest::newRow("panel-mount needs AOD") << kThermo << true << false;
        QTest::newRow("panel-mount thermocouple") << kThermo + " AOD:100" << true << true;
        QTest::newRow("panel-mount thermocouple needs TC") << without(kThermo, "TC:") + " AOD:100" << true << false;
        QTest::newRow("voltage needs nothing of current") << kVoltage << false << true;
        QTest::newRow("voltage needs R1H") << without(kVoltage, "R1H:") << false << false;
        QTest::newRow("current needs RCHD") << without(kCurrent, "RCHD:") << false << false;
        QTest::newRow("every class needs EU") << without(kVoltage, "EU:") << false << false;
        QTest::newRow("and TIS") << without(kVoltage, "TIS:") << false << false;
        QTest::newRow("class 3") << QByteArray(kVoltage).replace("IP:1", "IP:3") << false << false;
        QTest::newRow("class -1 wraps, no class") << QByteArray(kVoltage).replace("IP:1", "IP:-1") << false << false;
        QTest::newRow("tags in any order") << QByteArray("R1H:1000 R1L:0 RVHD:250 RVHI:100 RVLD:0 RVLI:0 EU:14 TIS:21 "
                                                         "LALD:250 LALI:-5 HALD:500 HALI:150 LAS:0 HAS:1 DP:2 IP:1")
                                           << false << true;
        // A tag whose value holds no digits is no value.
        QTest::newRow("HALI and letters") << QByteArray(kVoltage).replace("HALI:150", "HALI:abc") << false << false;
        // The explicit length keeps the text from ending at the NUL, and the split literal keeps
        // "\0" and the digits from being read as one octal escape. The NUL stops the number before
        // its first digit.
        QTest::newRow("EU and a NUL") << QByteArray(kVoltage).replace("EU:14", QByteArray("EU:\0"
                                                                                          "14",
                                                                                          5))
                                      << false << false;
        QTest::newRow("TIS and a lone sign") << QByteArray(kVoltage).replace("TIS:21", "TIS:-") << false << false;
        QTest::newRow("R1H at the end, nothing after")
            << QByteArray(kVoltage).replace("R1H:1000", "R1H:") << false << false;
        // Blanks may come before a number, but here they lead to the A of AOD, so no digit is
        // found.
        QTest::newRow("TC and a blank, panel-mount")
            << QByteArray(kThermo).replace("TC:1", "TC: ") + " AOD:100" << true << false;
        QTest::newRow("blanks and a sign before digits")
            << QByteArray(kVoltage).replace("LALI:-5", "LALI: -5") << false << true;
        QTest::newRow("case matters") << QByteArray(kVoltage).replace("EU:", "eu:") << false << false;
    }
    void neededTags()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, panelMount);
        QFETCH(bool, ok);
        // This asks just whether a value came back at all; the rows say nothing of what was read.
        QCOMPARE(bool(ReadStatusValues(reply(body), panelMount)), ok);
    }

    void valueTextRules_data()
    {
        QTest::addColumn<QByteArray>("replace");
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<float>("alarmHigh");
        QTest::addColumn<int>("talk");
        // Each row changes one tag, so the other expected column keeps its usual 150.5 or 10. Here
        // HALI:7 joins the untouched HALD:500 to make 7.5.
        QTest::newRow("first occurrence wins") << QByteArray("HALI:150") << QByteArray("HALI:7 HALI:9") << 7.5f << 10;
        // Cut to 12345678, plus 0.5 from HALD. Floats of this size are 1 apart, so the half is
        // lost in rounding.
        QTest::newRow("only 8 characters count")
            << QByteArray("HALI:150") << QByteArray("HALI:123456789") << 12345678.0f << 10;
        // 300 - 256 leaves 44 half seconds, which is 22.
        QTest::newRow("TIS 300 keeps its low 8 bits") << QByteArray("TIS:21") << QByteArray("TIS:300") << 150.5f << 22;
        QTest::newRow("TIS 511 is 255 half seconds") << QByteArray("TIS:21") << QByteArray("TIS:511") << 150.5f << 127;
    }
    void valueTextRules()
    {
        QFETCH(QByteArray, replace);
        QFETCH(QByteArray, with);
        QFETCH(float, alarmHigh);
        QFETCH(int, talk);
        const auto v = ReadStatusValues(reply(QByteArray(kVoltage).replace(replace, with)), false);
        QVERIFY(v);
        QCOMPARE(v->settings.alarmHigh, alarmHigh);
        QCOMPARE(int(v->settings.talkInterval), talk);
    }

    void thermocoupleTypeStartsRightAfterTheColon_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("type");
        QTest::newRow("TC:1") << QByteArray("TC:1") << 1;
        QTest::newRow("TC: 1") << QByteArray("TC: 1") << 1;
        QTest::newRow("TC:01") << QByteArray("TC:01") << 1;
        // The number ends at the first character that is not a digit, so the comma does no harm.
        QTest::newRow("TC:3,") << QByteArray("TC:3,") << 3;
    }
    void thermocoupleTypeStartsRightAfterTheColon()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, type);
        // The old TC field is taken out first, because the first occurrence would win over the one
        // under test.
        const auto v = ReadStatusValues(reply(without(kThermo, "TC:") + " AOD:0 " + field), true);
        QVERIFY(v);
        QCOMPARE(v->settings.tcType, type);
    }

    // The field table names a tag in a class's reply exactly where a
    // panel-mount meter reports the field, so the reader asks for no tag
    // the meter does not send and misses none it does.
    void everyReportedFieldHasItsTag()
    {
        for (const Field f : editor::AllFields())
            for (int inputClass = 0; inputClass < editor::kClassCount; ++inputClass) {
                const editor::ReplyTag &t = editor::Describe(f).reply[size_t(inputClass)];
                // The comparison works both ways: a tag for a field the meter does not report
                // fails just as a missing tag does.
                QVERIFY2((t.form != editor::ReplyForm::None && t.tag) == editor::MeterReports(f, inputClass, true),
                         editor::Describe(f).key);
                QCOMPARE(t.form == editor::ReplyForm::Thousandths, t.thousandthsTag != nullptr);
            }
    }

    void unsignedFieldsWrap()
    {
        const auto v = ReadStatusValues(reply(QByteArray(kVoltage).replace("EU:14", "EU:-2")), false);
        QVERIFY(v);
        QCOMPARE(v->unitsCode, -2); // 2^32 - 2, held signed
        // The settings keep the low 8 bits: 4294967294 modulo 256 is 254.
        QCOMPARE(int(v->settings.unitsCode), 254);
    }
};

// No application object is made, as these tests need neither an event loop nor widgets.
QTEST_APPLESS_MAIN(StatusReplyTest)
#include "test_status_reply.moc"
