// SPDX-License-Identifier: MIT
// Reading a status reply into values: pure, from the reply bytes.
#include "device/StatusReply.h"

#include <QtTest>

#include <cstring>

using device::ReadStatusValues;
using device::StatusValues;

namespace {

comms::ReplyBuffer reply(const QByteArray &body)
{
    comms::ReplyBuffer b;
    b.fill(comms::kReplyFiller);
    const size_t n = std::min<size_t>(body.size(), comms::kReplySize);
    std::memcpy(b.data(), body.constData(), n);
    if (n < comms::kReplySize)
        b[n] = '\r';
    return b;
}

const QByteArray kCommon = "DP:2 HAS:1 LAS:0 HALI:150 HALD:500 LALI:-5 LALD:250 TIS:21 EU:14 ";
const QByteArray kVoltage = "IP:1 " + kCommon + "RVLI:0 RVLD:0 RVHI:100 RVHD:250 R1L:0 R1H:1000";
const QByteArray kCurrent = "IP:2 " + kCommon + "RCLI:-1 RCLD:-500 RCHI:20 RCHD:0 R2L:400 R2H:2000";
const QByteArray kThermo = "IP:0 " + kCommon + "TOF:-3 TC:1";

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
        QCOMPARE(v->inputClass, 1);
        QCOMPARE(v->decimalIndex, 2);
        QCOMPARE(v->alarmHighOn, 1);
        QCOMPARE(v->alarmHigh, 150.5f);
        QCOMPARE(v->alarmLow, -4.75f); // -5 and 250 thousandths add as numbers
        QCOMPARE(v->talkInterval(), std::uint8_t(10));
        QCOMPARE(v->scaleHigh, 100.25f);
        QCOMPARE(v->rangeHigh, 10.0f);
        QCOMPARE(v->unitsCode, 14);
        QVERIFY(v->hasRange && v->hasScaling && !v->hasDeadband && !v->hasThermocouple);
    }

    void currentAndThermocoupleReplies()
    {
        const auto c = ReadStatusValues(reply(kCurrent + " AOD:125"), true);
        QVERIFY(c);
        QCOMPARE(c->scaleLow, -1.5f);
        QCOMPARE(c->rangeLow, 4.0f);
        QCOMPARE(c->deadband(), 1.25f);
        const auto t = ReadStatusValues(reply(kThermo + " AOD:50"), true);
        QVERIFY(t);
        QCOMPARE(t->tcOffset, -3);
        QCOMPARE(t->tcType, 1);
        QVERIFY(!t->hasScaling && !t->hasRange);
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
        QTest::newRow("EU and a NUL") << QByteArray(kVoltage).replace("EU:14", QByteArray("EU:\0"
                                                                                          "14",
                                                                                          5))
                                      << false << false;
        QTest::newRow("TIS and a lone sign") << QByteArray(kVoltage).replace("TIS:21", "TIS:-") << false << false;
        QTest::newRow("R1H at the end, nothing after")
            << QByteArray(kVoltage).replace("R1H:1000", "R1H:") << false << false;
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
        QCOMPARE(bool(ReadStatusValues(reply(body), panelMount)), ok);
    }

    void valueTextRules_data()
    {
        QTest::addColumn<QByteArray>("replace");
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<float>("alarmHigh");
        QTest::addColumn<int>("talk");
        QTest::newRow("first occurrence wins") << QByteArray("HALI:150") << QByteArray("HALI:7 HALI:9") << 7.5f << 10;
        QTest::newRow("only 8 characters count")
            << QByteArray("HALI:150") << QByteArray("HALI:123456789") << 12345678.0f << 10;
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
        QCOMPARE(v->alarmHigh, alarmHigh);
        QCOMPARE(int(v->talkInterval()), talk);
    }

    void thermocoupleTypeStartsRightAfterTheColon_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("type");
        QTest::newRow("TC:1") << QByteArray("TC:1") << 1;
        QTest::newRow("TC: 1") << QByteArray("TC: 1") << 1;
        QTest::newRow("TC:01") << QByteArray("TC:01") << 1;
        QTest::newRow("TC:3,") << QByteArray("TC:3,") << 3;
    }
    void thermocoupleTypeStartsRightAfterTheColon()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, type);
        const auto v = ReadStatusValues(reply(without(kThermo, "TC:") + " AOD:0 " + field), true);
        QVERIFY(v);
        QCOMPARE(v->tcType, type);
    }

    void unsignedFieldsWrap()
    {
        const auto v = ReadStatusValues(reply(QByteArray(kVoltage).replace("EU:14", "EU:-2")), false);
        QVERIFY(v);
        QCOMPARE(v->unitsCode, -2); // 2^32 - 2, held signed
    }
};

QTEST_APPLESS_MAIN(StatusReplyTest)
#include "test_status_reply.moc"
