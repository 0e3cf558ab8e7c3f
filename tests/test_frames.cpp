// SPDX-License-Identifier: MIT
// Reading reply frames: from bytes in memory, and over a real pty from the
// simulated meter through the link the program uses.
#include "MeterSimulator.h"
#include "comms/CommandSet.h"
#include "comms/FrameReader.h"
#include "comms/PortErrors.h"
#include "comms/QtSerialPort.h"
#include "comms/ReplyDeadline.h"
#include "comms/SerialLink.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace comms;

namespace {

// Bytes in memory, then a time-out (or a port failure) when they run out.
class MemorySource : public ByteSource {
public:
    // endCode 0: the bytes end in a time-out.
    MemorySource(QByteArray bytes, int endCode)
        : bytes_(std::move(bytes)), end_(endCode == 0 ? kPortTimeout : PortError(endCode))
    {}
    // Hands out the stored bytes in order. Once they run out, each further call returns the end
    // code and leaves both the caller's byte and the position alone, so a reader that tries again
    // gets the same failure.
    PortError readByte(unsigned char *byte) override
    {
        if (at_ >= bytes_.size())
            return end_;
        *byte = static_cast<unsigned char>(bytes_[at_++]);
        return kPortOk;
    }
    PortError lastError() const override { return end_; }
    // A failed read does not count: "%AB" followed by the time-out gives 3, which is how the rows
    // can tell exactly where the reader stopped.
    qsizetype consumed() const { return at_; }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
    PortError end_;
};

// A pty whose far end answers every command with "%" and then one byte
// every `intervalMs`, never a carriage return: a line that has gone bad.
class TricklingPty {
public:
    // When the pty cannot be set up, the constructor returns with the path empty and no thread
    // running. A test must therefore check path() before it opens the line.
    explicit TricklingPty(int intervalMs) : intervalMs_(intervalMs)
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        // ptsname answers with a pointer into storage that a later call may overwrite, so the name
        // is copied into a string at once.
        path_ = ::ptsname(master_);
        // Raw, so the command's bytes come to us as they were sent.
        termios t{};
        ::tcgetattr(master_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(master_, TCSANOW, &t);
        // The thread starts last, when the descriptor, the path and the raw mode are settled,
        // because serve() uses the descriptor straight away.
        thread_ = std::thread([this] { serve(); });
    }
    ~TricklingPty()
    {
        // The order matters: tell the thread to stop, wait for it, then close. Closed earlier, the
        // descriptor could still be polled or written by the thread. The join also works after a
        // failed set-up, when no thread was started.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (master_ >= 0)
            ::close(master_);
    }
    std::string path() const { return path_; }
    int sent() const { return sent_; }

private:
    // Waits for the first command and answers it with "%". After that, every poll that ends
    // without input sends one "7". Later commands are read and dropped without a second "%", so
    // the far end sees one reply that never finishes.
    void serve()
    {
        bool trickling = false;
        while (!stop_) {
            pollfd p{master_, POLLIN, 0};
            // The poll time-out is the trickle's clock, and also bounds how long a stop request
            // can go unnoticed: 20 ms before the first command, one interval afterwards.
            const int ready = ::poll(&p, 1, trickling ? intervalMs_ : 20);
            if (ready > 0 && (p.revents & POLLIN)) {
                char buf[256];
                // The read stands first in the condition so that input is drained even while
                // trickling. Otherwise, unread bytes would keep poll returning at once and the
                // silent intervals that send a "7" would not come.
                if (::read(master_, buf, sizeof buf) > 0 && !trickling && ::write(master_, "%", 1) == 1) {
                    trickling = true;
                    ++sent_;
                }
            } else if (ready == 0 && trickling && ::write(master_, "7", 1) == 1) {
                ++sent_;
            } else if (ready > 0) {
                // In that state poll returns at once instead of waiting, and the loop would spin
                // without this pause.
                std::this_thread::sleep_for(std::chrono::milliseconds(5)); // nobody has the far end open yet
            }
        }
    }

    int intervalMs_;
    int master_ = -1;
    std::string path_;
    std::atomic<bool> stop_{false};
    // Counts the "%" as well as the "7"s. The serving thread writes it while the test reads it,
    // hence the atomic; the same goes for the stop flag.
    std::atomic<int> sent_{0};
    std::thread thread_;
};

// Keeps the codes in the order they were reported. The tests compare the whole list, so a fault
// reported twice fails just as one not reported at all.
struct RecordingSink : LinkSink {
    QList<int> errors;
    void portError(comms::PortError code) override { errors.append(code); }
};

} // namespace

// One port, sink and link serve the whole run, while init() gives every test and every data row a
// new simulator and opens the link on it. The port and the sink are declared before the link
// because it is built from them.
class FramesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<sim::MeterSimulator> meter_;
    QtSerialPort port_;
    RecordingSink sink_;
    Link link_{port_, sink_};

    // Copies from the start of the reply buffer, where the body begins without its "%". The length
    // must not exceed the buffer's size; given the full size, the copy also holds the carriage
    // return and the filler.
    QByteArray body(int length) const
    {
        return QByteArray(reinterpret_cast<const char *>(link_.Reply().data()), length);
    }

private slots:
    // The length column holds the body's length without "%" and carriage return, so "%Ver:650\r"
    // gives 7 with 9 bytes consumed. A missing frame or a port failure puts its code in both
    // length and error, whereas a time-out gives length 0 and the code in error alone.
    void fromMemory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("endCode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("consumed");
        QTest::newRow("plain") << QByteArray("%Ver:650\r") << 0 << 7 << 0 << 9;
        // The length 8 is given because the bytes include a zero, at which a plain C string would
        // end. The literal is split so that the "ab" is not taken as more hex digits of the escape
        // before it.
        QTest::newRow("four noise bytes") << QByteArray("\xff\x00"
                                                        "ab%OK\r",
                                                        8)
                                          << 0 << 2 << 0 << 8;
        // Four bytes may come before the "%", a fifth ends the search. The reader stops right
        // there, with 5 bytes consumed and the "%" still unread.
        QTest::newRow("five noise bytes")
            << QByteArray("abcde%OK\r") << 0 << int(kPortNoFrame) << int(kPortNoFrame) << 5;
        QTest::newRow("empty body: no error") << QByteArray("%\r") << 0 << 0 << 0 << 2;
        // The limit lies between this row and the next: 299 body bytes plus "%" and carriage
        // return make 301 consumed. With 300 body bytes the reader also stops after 301, before it
        // has seen the carriage return, and reports no frame.
        QTest::newRow("299 bytes fit") << QByteArray("%" + QByteArray(299, 'a') + "\r") << 0 << 299 << 0 << 301;
        QTest::newRow("300 bytes without CR")
            << QByteArray("%" + QByteArray(300, 'a') + "\r") << 0 << int(kPortNoFrame) << int(kPortNoFrame) << 301;
        QTest::newRow("stops at the CR") << QByteArray("%A\rB\r") << 0 << 1 << 0 << 3;
        QTest::newRow("time-out before %") << QByteArray("") << 0 << 0 << int(kPortTimeout) << 0;
        QTest::newRow("time-out in the body") << QByteArray("%AB") << 0 << 0 << int(kPortTimeout) << 3;
        QTest::newRow("port failure") << QByteArray("%A") << int(kPortHungUp) << int(kPortHungUp) << int(kPortHungUp)
                                      << 2;
    }
    // The buffer starts full of 'z', so the filler found behind the carriage return must have been
    // written by ReadFrame itself. For "%A\rB\r" that means 'A', the carriage return, then filler
    // to the end. The tail is checked for good frames alone.
    void fromMemory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, endCode);
        QFETCH(int, length);
        QFETCH(int, error);
        QFETCH(int, consumed);
        MemorySource source(bytes, endCode);
        ReplyBuffer buffer;
        buffer.fill('z');
        const FrameResult r = ReadFrame(source, buffer, kFrameLimit);
        QCOMPARE(r.length, length);
        QCOMPARE(r.error, error);
        QCOMPARE(source.consumed(), consumed);
        if (length >= 0 && error == 0) {
            QCOMPARE(buffer[length], '\r');
            for (int i = length + 1; i < kReplySize; ++i)
                QCOMPARE(buffer[i], kReplyFiller);
        }
    }

    void init()
    {
        meter_ = std::make_unique<sim::MeterSimulator>();
        QVERIFY(meter_->start());
        // The sink outlives each test, so what an earlier test reported must go before the port is
        // opened.
        sink_.errors.clear();
        // A short read time-out keeps the tests that wait for silence quick. Tests that need a
        // longer one set it themselves, and this line brings it back for the next.
        link_.Timing().readTimeout = 0.3;
        QCOMPARE(link_.OpenDevice(meter_->devicePath(), 9600), 0);
    }
    void cleanup()
    {
        // The link lets go of the pty before the simulator behind it is destroyed.
        link_.CloseCom();
        meter_.reset();
    }

    void exchangeOverPty()
    {
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(link_.ReadReply());
        QVERIFY(body(link_.Reply().size()).contains("Ver:650"));
        // Checked before received() is looked at: front() on an empty list would be undefined.
        QVERIFY(meter_->waitForCommands(1, 1000));
        QCOMPARE(meter_->received().front(), std::string("VR"));
        QVERIFY(sink_.errors.isEmpty());
    }

    void noiseBeforeTheStartIsSkipped()
    {
        meter_->setFault(sim::Fault::NoiseBeforeStart, 1);
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(link_.ReadReply());
        QVERIFY(sink_.errors.isEmpty());
    }

    // A false reply does not always mean an error: the empty body "%\r" gives no reply and reports
    // nothing. The other failing rows expect exactly one code, and the last one has to sit out the
    // 0.3 s read time-out first.
    void frameFaultsAreReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<QList<int>>("errors");
        QTest::newRow("no %") << QByteArray("abcdefg%X\r") << false << QList<int>{kPortNoFrame};
        QTest::newRow("empty body") << QByteArray("%\r") << false << QList<int>{};
        QTest::newRow("299 body bytes") << QByteArray("%" + QByteArray(299, 'b') + "\r") << true << QList<int>{};
        QTest::newRow("300 body bytes") << QByteArray("%" + QByteArray(300, 'b') + "\r") << false
                                        << QList<int>{kPortNoFrame};
        QTest::newRow("no carriage return") << QByteArray("%abc") << false << QList<int>{kPortTimeout};
    }
    void frameFaultsAreReportedOnce()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, reply);
        QFETCH(QList<int>, errors);
        meter_->setNextReply(raw.toStdString());
        QCOMPARE(link_.SendCommand(CMD_CK, 0), 1);
        QCOMPARE(link_.ReadReply(), reply);
        QCOMPARE(sink_.errors, errors);
    }

    // Bytes after the carriage return wait in the queue; the next write drops them.
    void leftoversAreFlushedAndFillerRenewed()
    {
        // The leftover is chosen to do harm if it stayed: "JUNK" is exactly the four noise bytes
        // the reader accepts before a "%", so "junk" would pass as the reply to the next command.
        meter_->setNextReply("%" + std::string(50, 'L') + "\rJUNK%junk\r");
        QCOMPARE(link_.SendCommand(CMD_CK, 0), 1);
        QVERIFY(link_.ReadReply());
        // Gives the leftover time to arrive, so that it is in the queue when the next write drops
        // it.
        QTest::qWait(50);
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(link_.ReadReply());
        const int n = int(std::find(link_.Reply().begin(), link_.Reply().end(), '\r') - link_.Reply().begin());
        QVERIFY(body(n).contains("Ver:650"));
        // An 'L' still standing from the 50-byte body would show here.
        for (int i = n + 1; i < kReplySize; ++i)
            QCOMPARE(link_.Reply()[i], kReplyFiller);
    }

    void silentMeterTimesOut()
    {
        meter_->setFault(sim::Fault::NoReply, 1);
        QElapsedTimer t;
        t.start();
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(!link_.ReadReply());
        // The lower bound shows that the reader really waited the 0.3 s set in init() and did not
        // give up early.
        QVERIFY(t.elapsed() >= 300);
        QCOMPARE(sink_.errors, QList<int>{kPortTimeout});
        // The next exchange works again.
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(link_.ReadReply());
    }

    void hangUpIsOneErrorNotASpin()
    {
        meter_->setFault(sim::Fault::HangUp, 1);
        // Raised well above the 2000 ms allowed below; with the 0.3 s of init() a waited-out
        // time-out would pass unnoticed.
        link_.Timing().readTimeout = 5.0;
        QElapsedTimer t;
        t.start();
        std::ignore = link_.SendCommand(CMD_CK, 0); // the meter hung up: the write may fail too
        QVERIFY(!link_.ReadReply());
        QVERIFY2(t.elapsed() < 2000, "a hang-up must not wait out the time-out");
        // The single report may come from the write or from the read, depending on when the
        // hang-up is noticed, so the count is fixed and the code is merely kept apart from a
        // time-out.
        QCOMPARE(sink_.errors.size(), 1);
        QVERIFY(sink_.errors[0] < 0 && sink_.errors[0] != kPortTimeout);
        // The next exchange fails at once too, with one report of its own:
        // the read after a failed write says nothing more.
        sink_.errors.clear();
        t.restart();
        std::ignore = link_.SendCommand(CMD_CK, 0); // the meter hung up: the write may fail too
        QVERIFY(!link_.ReadReply());
        QVERIFY(t.elapsed() < 2000);
        QCOMPARE(sink_.errors.size(), 1);
    }

    void wholeReplyBound_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<double>("seconds");
        QTest::newRow("9600") << 9600 << 10.0;
        QTest::newRow("1200, the slowest the window offers") << 1200 << 10.0;
        // 305 bytes of ten bits, twice over.
        QTest::newRow("300") << 300 << 2 * 3050.0 / 300;
        QTest::newRow("no rate known") << 0 << 10.0;
    }
    // The bound is twice the time of 305 ten-bit bytes, but at least 10 seconds. At 1200 baud 2 *
    // 3050 / 1200 is about 5.1, so 10 holds; at 300 baud it is about 20.3 and takes over. A rate
    // of 0 must give the 10 seconds too, not a division by zero.
    void wholeReplyBound()
    {
        QFETCH(int, baud);
        QFETCH(double, seconds);
        QCOMPARE(WholeReplyBound(baud), seconds);
    }

    // Each byte comes well within the read time-out, but the reply as a
    // whole ends at its bound as a time-out.  Unbounded, the reader would
    // wait for all 300 bytes and report no frame end.
    void tricklingLineEndsAtTheBound()
    {
        TricklingPty line(40);
        QVERIFY(!line.path().empty());
        // init() has opened the link on the simulator; it has to be closed before it can be opened
        // on the trickling line.
        link_.CloseCom();
        QCOMPARE(link_.OpenDevice(line.path(), 9600), 0);
        // The read time-out is far above the 40 ms between bytes, so the whole-reply bound of 1
        // second is what ends the read.
        link_.Timing().readTimeout = 5.0;
        link_.Timing().replyTimeout = 1.0;
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 1);
        QVERIFY(!link_.ReadReply());
        QCOMPARE(sink_.errors, QList<int>{kPortTimeout});
        // About 25 bytes fit into one second at 40 ms each. More than 5 shows that the line did
        // trickle, fewer than 300 that the bound ended the read and not the frame limit, which
        // would take about 12 seconds.
        QVERIFY2(line.sent() > 5 && line.sent() < 300, qPrintable(QString::number(line.sent())));
        // The link is shared and init() does not set this value, so it is put back here for the
        // tests that follow.
        link_.Timing().replyTimeout = 0;
    }

    // Names that are no serial port say what they are, not "does not exist"
    // or "unknown error".
    void openingWhatIsNoSerialPort_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("a file") << "/etc/passwd" << int(kPortNotSerial) << "/etc/passwd is not a serial device";
        QTest::newRow("a device, no terminal")
            << "/dev/null" << int(kPortNotSerial) << "/dev/null is not a serial device";
        QTest::newRow("an unknown scheme")
            << "tcp://127.0.0.1:4001" << int(kPortBadAddress) << "write rfc2217://HOST:PORT or socket://HOST:PORT";
    }
    void openingWhatIsNoSerialPort()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, words);
        link_.CloseCom();
        sink_.errors.clear();
        // The code comes back as the return value and also goes to the sink, once. The same code
        // is then turned into words together with the name.
        QCOMPARE(link_.OpenDevice(name.toStdString(), 9600), code);
        QCOMPARE(sink_.errors, QList<int>{code});
        const QString text = QString::fromStdString(PortErrorText(code, name.toStdString()));
        QVERIFY2(text.contains(words), qPrintable(text));
    }

    // A port another program holds: the words point to the doctor.
    void portInUsePointsToTheDoctor()
    {
        // A second port and link with a sink of their own open the device that init() left open on
        // the first link, so the collision happens within one process.
        QtSerialPort otherPort;
        RecordingSink otherSink;
        Link other(otherPort, otherSink);
        QCOMPARE(other.OpenDevice(meter_->devicePath(), 9600), int(kPortBusy));
        QCOMPARE(otherSink.errors, QList<int>{kPortBusy});
        for (int code : {kPortBusy, kPortAccessDenied}) {
            const QString text = QString::fromStdString(PortErrorText(code));
            QVERIFY2(text.contains("'quillspan-cli doctor'"), qPrintable(text));
        }
        QVERIFY(QString::fromStdString(PortErrorText(kPortBusy))
                    .startsWith("The serial port is in use by another program."));
    }

    void openingAMissingDeviceSaysSo()
    {
        link_.CloseCom();
        sink_.errors.clear();
        QCOMPARE(link_.OpenDevice("/dev/quillspan-no-such-port", 9600), int(kPortNoDevice));
        QCOMPARE(sink_.errors, QList<int>{kPortNoDevice});
        // Writing to the port that did not open: a short write, reported.
        sink_.errors.clear();
        // A return of 0 is the short write, where a command that went out gives 1. The sink was
        // emptied before, so the one code is the write's and not left from the failed open.
        QCOMPARE(link_.SendCommand(CMD_VR, 0), 0);
        QCOMPARE(sink_.errors, QList<int>{kPortNotOpen});
    }
};

// No widgets are used here, so the tests run without a display.
QTEST_GUILESS_MAIN(FramesTest)
#include "test_frames.moc"
