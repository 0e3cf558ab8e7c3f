// SPDX-License-Identifier: MIT
// Searching raw reply bytes and reading the numbers after the tags.
#include "comms/FindPattern.h"
#include "comms/ReplyValues.h"
#include "device/MeterKind.h"

#include <QtTest>

#include <cstring>

using namespace comms;

namespace {
// Checks the search for tags in raw reply bytes, the reading of the numbers behind them and the
// meter kind derived from a version number. Most cases pass through reply(), which lays the body
// at the front of a fixed-size buffer, ends it with a carriage return and leaves filler in the
// rest. A body that fills the buffer gets no carriage return, and a longer one is cut.
ReplyBuffer reply(const QByteArray &body)
{
    ReplyBuffer b;
    b.fill(kReplyFiller);
    std::memcpy(b.data(), body.constData(), std::min<size_t>(body.size(), kReplySize));
    if (body.size() < kReplySize)
        b[body.size()] = '\r';
    return b;
}
} // namespace

class RepliesTest : public QObject {
    Q_OBJECT
private slots:
    void findPattern_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("fromRight");
        QTest::addColumn<int>("index");
        QTest::newRow("first occurrence") << QByteArray("xxATHIyyATHI") << QByteArray("ATHI") << true << false << 2;
        // Searching from the right picks the last occurrence, but the index is still counted from
        // the left.
        QTest::newRow("from the right") << QByteArray("xxATHIyyATHI") << QByteArray("ATHI") << true << true << 8;
        QTest::newRow("inside a longer word") << QByteArray("DPTC OK") << QByteArray("DPT") << true << false << 0;
        QTest::newRow("case matters") << QByteArray("ver:650") << QByteArray("Ver:") << true << false << -1;
        QTest::newRow("case ignored") << QByteArray("ver:650") << QByteArray("Ver:") << false << false << 0;
        // The explicit length of 7 keeps the two zero bytes and the tag behind them. The search
        // must go by the length given and not stop at a zero.
        QTest::newRow("past zero bytes") << QByteArray("a\0\0Ver:", 7) << QByteArray("Ver:") << true << false << 3;
        QTest::newRow("at the very end") << QByteArray("abcTIS") << QByteArray("TIS") << true << false << 3;
        QTest::newRow("longer than the bytes") << QByteArray("TI") << QByteArray("TIS") << true << false << -1;
    }
    void findPattern()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, pattern);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, fromRight);
        QFETCH(int, index);
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        QCOMPARE(comms::FindPattern(data, 0, int(bytes.size()), pattern.constData(), caseSensitive, fromRight), index);
    }

    void valueTexts()
    {
        // The filler and the carriage return end a number; only 8 characters count.
        QCOMPARE(*SignedTagValue(reply("Ver:650"), "Ver:"), 650);
        // Nine digits follow the tag and only the first eight are used, so the 9 is dropped.
        QCOMPARE(*SignedTagValue(reply("HALI:123456789"), "HALI:"), 12345678);
        // The blank before the sign is skipped, and the comma ends the number.
        QCOMPARE(*SignedTagValue(reply("LALD: -750,"), "LALD:"), -750);
        QVERIFY(!SignedTagValue(reply("TIS:"), "TIS:")); // no digits: no value
        QVERIFY(!SignedTagValue(reply("TCL:+x12"), "TCL:"));
        QCOMPARE(*SignedTagValue(reply("TCL: \t+12"), "TCL:"), 12);
        QVERIFY(!SignedTagValue(reply("VER:650"), "Ver:"));
        // -5 wraps to 4294967291, which has the same 32 bits as a signed -5.
        QCOMPARE(UnsignedValue("-5"), -5); // wraps modulo 2^32, held signed
        QCOMPARE(UnsignedValue("4294967295"), -1);
        QCOMPARE(SignedValue("+12abc"), 12);
        // A tag at the very end of the buffer has no room for a value.
        ReplyBuffer full = reply(QByteArray(296, 'x') + "Ver:");
        // 296 letters and the four of the tag make 300 bytes, so nothing is left behind the tag.
        // The result is an empty text, not a missing one.
        QCOMPARE(TagValueText(full, "Ver:")->size(), size_t(0));
        // The last argument skips one character, here the blank. The eight characters returned are
        // the digit, the carriage return and six bytes of filler, so the text is not trimmed at
        // the end of the number.
        QCOMPARE(*TagValueText(reply("TC: 1"), "TC:", 1), std::string("1\r\xff\xff\xff\xff\xff\xff"));
    }

    void classifiesVersions_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("panelMount");
        QTest::addColumn<QString>("message");
        // The number is the version times one hundred. The rows sit on both sides of each
        // boundary: 500 to 599 gives model 5 and 600 to 699 model 6, both panel mount, while 499
        // and 700 give model 1.
        QTest::newRow("4.99") << QByteArray("Ver:499") << 1 << 0 << "Found QX-2700 version 4.99";
        QTest::newRow("5.00") << QByteArray("Ver:500") << 5 << 1 << "Found QX-2700 (Panel Mount) version 5.00";
        QTest::newRow("5.99") << QByteArray("Ver:599") << 5 << 1 << "Found QX-2700 (Panel Mount) version 5.99";
        QTest::newRow("6.00") << QByteArray("Ver:600") << 6 << 1 << "Found QX-2700 (Panel Mount) version 6.00";
        QTest::newRow("6.99") << QByteArray("Ver:699") << 6 << 1 << "Found QX-2700 (Panel Mount) version 6.99";
        QTest::newRow("7.00") << QByteArray("Ver:700") << 1 << 0 << "Found QX-2700 version 7.00";
        // The eight characters kept of 000006501 are 00000650, which reads as 650. The tag need
        // not open the reply either.
        QTest::newRow("cut to 8 characters")
            << QByteArray("QX Ver:000006501") << 6 << 1 << "Found QX-2700 (Panel Mount) version 6.50";
    }
    void classifiesVersions()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, model);
        QFETCH(int, panelMount);
        QFETCH(QString, message);
        const auto version = device::VersionFromReply(reply(body));
        // Must come before the dereference below, since a reply without a usable version gives an
        // empty result.
        QVERIFY(version);
        const device::MeterKind kind = device::ClassifyVersion(*version);
        QCOMPARE(kind.deviceModel, model);
        QCOMPARE(kind.panelMount, panelMount);
        QCOMPARE(QString::fromStdString(device::DetectionMessage(kind, *version)), message);
    }

    void versionNeedsItsTag()
    {
        QVERIFY(!device::VersionFromReply(reply("QX2700 650")));
        QVERIFY(!device::VersionFromReply(reply("Ver:x")));
        // The zero byte right after the tag ends the value before any digit. The literal is split
        // because \0 followed by 6 would be read as one octal escape.
        QVERIFY(!device::VersionFromReply(reply(QByteArray("Ver:\0"
                                                           "650",
                                                           7))));
    }
};

// No application object is created, as these tests work on bytes and need neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(RepliesTest)
#include "test_replies.moc"
