// SPDX-License-Identifier: MIT
// Ports behind a device server: the Telnet codec and addresses on their own,
// then the link through a real ser2net on loopback in front of the simulated
// meter's pty (what reaches the meter is read at the pty), and a scripted
// server for what ser2net will not do on a pty (line errors, a server that
// never acknowledges the control setting).
#include "MeterSimulator.h"
#include "comms/CommandSet.h"
#include "comms/NetworkAddress.h"
#include "comms/PortErrors.h"
#include "comms/PortFactory.h"
#include "comms/Rfc2217Port.h"
#include "comms/SerialLink.h"
#include "comms/TelnetCodec.h"
#include "support/DeviceServer.h"
#include "support/RequiredTool.h"

#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

using namespace comms;
using testing::DeviceServer;

namespace {

// Keeps each reported code with its text, in order, so a test can compare the whole list and catch
// a second report of the same fault as well as a missing one.
struct RecordingSink : LinkSink {
    QList<int> errors;
    QStringList texts; // as the user reads them, while the link reports
    void portError(comms::PortError code) override
    {
        errors.append(code);
        // The text is made during the call because the address it names holds only while the link
        // reports. Made later from the code alone, it would lack the address that the tests look
        // for.
        texts.append(QString::fromStdString(PortErrorText(code)));
    }
};

// Turns the events into one line that a data row can hold: a negotiation as "251 0", a
// subnegotiation as "SB 44 6500ff4b00" with its payload in hex, joined by commas in the order they
// came.
QString shown(const std::vector<telnet::Event> &events)
{
    QStringList out;
    for (const auto &e : events) {
        if (e.kind == telnet::Event::Negotiation)
            out << QString("%1 %2").arg(e.verb).arg(e.option);
        else
            out << QString("SB %1 %2").arg(e.option).arg(QString(QByteArray::fromStdString(e.payload).toHex()));
    }
    return out.join(", ");
}

// A device server of our own on loopback, one client, answering what it
// reads through `respond` (which sees the bytes as they came).  It sends
// `greeting` as soon as it accepts, as an RFC 2217 server opens with its
// own option requests; a raw TCP port sends nothing.
class ScriptedServer {
public:
    explicit ScriptedServer(std::function<std::string(const std::string &)> respond, std::string greeting = {})
        : respond_(std::move(respond)), greeting_(std::move(greeting))
    {
        // The socket listens before the thread starts, so a client may connect as soon as the
        // constructor returns; the kernel queues it until serve() accepts.
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(listener_, 4);
        // The port was left at 0 in the bind, which lets the kernel pick a free one. It is read
        // back here for address(), so servers in parallel test runs don't collide.
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        // The order matters: the flag ends the loop, at the latest after one poll of 20 ms when
        // idle, and the listener is closed only after the join, so the thread never polls a
        // descriptor that is already closed.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    // The same server can be named either way. The scheme decides how the link speaks to it, while
    // what it answers depends only on respond_ and the greeting.
    std::string address() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }
    std::string socketAddress() const { return "socket://127.0.0.1:" + std::to_string(port_); }
    std::string received() const
    {
        // The server's thread may be appending at this moment, so the copy is made under the lock.
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // One loop does both jobs: without a client it polls the listener, with one it polls the
    // client. A second client therefore waits in the queue until the first has gone.
    void serve()
    {
        int client = -1;
        while (!stop_) {
            pollfd p{client < 0 ? listener_ : client, POLLIN, 0};
            // The short time-out lets the loop look at stop_ again. A poll that fails is treated
            // like one that found nothing.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            if (client < 0) {
                client = ::accept(listener_, nullptr, nullptr);
                // The greeting goes out before anything is read, so a client that waits for the
                // server to speak first gets it without sending a byte.
                if (client >= 0 && !greeting_.empty() && ::write(client, greeting_.data(), greeting_.size()) < 0)
                    break;
                continue;
            }
            char buf[512];
            const ssize_t n = ::read(client, buf, sizeof buf);
            // End of stream and a read error both drop the client, and the next turn of the loop
            // listens for another.
            if (n <= 0) {
                ::close(client);
                client = -1;
                continue;
            }
            const std::string chunk(buf, static_cast<size_t>(n));
            {
                // The lock covers only the append. It is released before respond_ and the write,
                // so received() never waits for the network.
                std::lock_guard lock(mutex_);
                received_ += chunk;
            }
            // A chunk is whatever one read returned and may end in the middle of a Telnet command.
            // A responder that parses must keep its own state between calls, as answerAsServer
            // does with its decoder.
            const std::string reply = respond_(chunk);
            if (!reply.empty() && ::write(client, reply.data(), reply.size()) < 0)
                break;
        }
        if (client >= 0)
            ::close(client);
    }

    std::function<std::string(const std::string &)> respond_;
    std::string greeting_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

// A raw TCP device server before a line that goes bad: once a command
// comes, a "%" and then one byte every `intervalMs`, never a carriage return.
class TricklingServer {
public:
    // The interval is the poll's time-out while trickling, so the bytes come no faster than that:
    // 40 ms gives at most about 25 a second.
    explicit TricklingServer(int intervalMs) : intervalMs_(intervalMs)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(listener_, 1);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TricklingServer()
    {
        // As in ScriptedServer, the thread is stopped and joined before its listener is closed.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string address() const { return "socket://127.0.0.1:" + std::to_string(port_); }
    // Counts the bytes written, the "%" included. It is atomic because the test reads it while the
    // thread still sends.
    int sent() const { return sent_; }

private:
    void serve()
    {
        int client = -1;
        bool trickling = false;
        while (!stop_) {
            pollfd p{client < 0 ? listener_ : client, POLLIN, 0};
            // Before the first command the loop just waits in steps of 20 ms. Afterwards a
            // time-out is what triggers the next byte, and incoming data puts that byte off by one
            // turn.
            const int ready = ::poll(&p, 1, trickling ? intervalMs_ : 20);
            if (client < 0) {
                if (ready > 0)
                    client = ::accept(listener_, nullptr, nullptr);
                continue;
            }
            if (ready > 0) {
                char buf[256];
                if (::read(client, buf, sizeof buf) <= 0)
                    break;
                // Only the first bytes read start the reply. Later ones are read and dropped, so a
                // repeated command does not begin a second "%".
                if (!trickling && ::write(client, "%", 1) == 1) {
                    trickling = true;
                    ++sent_;
                }
            } else if (trickling && ::write(client, "7", 1) == 1) {
                ++sent_;
            }
        }
        if (client >= 0)
            ::close(client);
    }

    int intervalMs_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> sent_{0};
    std::thread thread_;
};

// What a well-behaved RFC 2217 server answers, but for what `quirk` changes:
// "no control ack", "wrong baud", "framing error" (a line-state report
// before each reply).
std::string answerAsServer(const std::string &chunk, const QString &quirk, telnet::Decoder &decoder)
{
    using namespace telnet;
    // `data` collects what is left once the Telnet commands are taken out, and `out` becomes the
    // whole answer to this chunk, sent in one write.
    std::string data, out;
    std::vector<Event> events;
    // The decoder belongs to the caller and lives as long as the connection, so a command cut
    // between two chunks is completed here by the second.
    decoder.feed(chunk.data(), static_cast<int>(chunk.size()), &data, &events);
    for (const Event &e : events) {
        // The server agrees to the option, and asks for binary both ways, only once the client has
        // offered it.
        if (e.kind == Event::Negotiation && e.verb == kWill && e.option == kComPortOption)
            out += Negotiate(kWill, kBinary) + Negotiate(kDo, kBinary) + Negotiate(kDo, kComPortOption);
        if (e.kind != Event::Subnegotiation || e.payload.empty())
            continue;
        const auto command = static_cast<unsigned char>(e.payload[0]);
        std::string value = e.payload.substr(1);
        // Leaving the loop's turn here sends nothing at all for the control setting, while the
        // other settings are still acknowledged.
        if (command == rfc2217::kSetControl && quirk == "no control ack")
            continue;
        // The length is given because the value holds zero bytes, at which a plain literal would
        // end.
        if (command == rfc2217::kSetBaudRate && quirk == "wrong baud")
            value = std::string("\0\0\x4b\0", 4); // 19200
        // An acknowledgement is the request's command number plus the server offset, followed by
        // the value in force. Echoing the requested value means it was accepted; a different one
        // tells the client it was not.
        out += Subnegotiate(kComPortOption, std::string(1, char(command + rfc2217::kServerOffset)) + value);
    }
    // The meter's reply comes only when a command's carriage return has arrived among the data, so
    // the negotiation alone never draws one.
    if (data.find('\r') != std::string::npos) {
        // The report goes ahead of the reply in the same write, so the link meets the error while
        // it waits for the frame. 0x08 is the framing bit that lineStates checks.
        if (quirk == "framing error")
            out += Subnegotiate(kComPortOption, std::string(1, char(rfc2217::kNotifyLineState)) + "\x08");
        out += "%QX2700 Ver:650\r";
    }
    return out;
}

} // namespace

// The tests share one simulated meter and, where ser2net is installed, one server in front of it.
// They run one after another, so each must leave the server as the next expects it; init() puts
// the meter itself back.
class NetworkPortTest : public QObject {
    Q_OBJECT

    std::unique_ptr<sim::MeterSimulator> meter_;
    DeviceServer server_;
    // Guards commandTimes_, which the simulator's callback fills while a test may be reading it.
    std::mutex timesMutex_;
    std::vector<std::chrono::steady_clock::time_point> commandTimes_;

    // Tells whether ser2net was found. Tests that go through it are skipped otherwise, while the
    // codec, address and scripted-server tests run all the same.
    bool needServer()
    {
        if (DeviceServer::program().isEmpty())
            return false;
        return true;
    }

    void restartServer(const DeviceServer::Options &options = {})
    {
        QString why;
        // QVERIFY2 in a helper returns only from the helper: the failure is recorded, but the test
        // that called it goes on.
        QVERIFY2(server_.start(QString::fromStdString(meter_->devicePath()), options, &why), qPrintable(why));
    }

private slots:
    void initTestCase()
    {
        sim::Options options;
        // Each command the meter takes gets a stamp from a steady clock, which
        // pauseHoldsAtTheMeter turns into gaps. A change of the system time cannot upset them.
        options.onCommand = [this](const std::string &) {
            std::lock_guard lock(timesMutex_);
            commandTimes_.push_back(std::chrono::steady_clock::now());
        };
        meter_ = std::make_unique<sim::MeterSimulator>(options);
        std::string error;
        QVERIFY2(meter_->start(&error), error.c_str());
        if (needServer())
            restartServer();
    }

    void init()
    {
        meter_->setFault(sim::Fault::None);
        // The wait lets the connection of the test before end. What the meter received is cleared
        // only after it, so late bytes from that connection don't count for this test.
        QVERIFY(server_.waitUntilDeviceFree());
        meter_->clearReceived();
    }

    // --- without sockets ---

    void telnetDecoder_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("events");
        QTest::newRow("plain data") << QByteArrayLiteral("%OK\r") << QByteArrayLiteral("%OK\r") << "";
        // The literal is split because "B" is a hex digit and would otherwise be read as part of
        // the \xff escape.
        QTest::newRow("doubled 0xFF is one data byte") << QByteArrayLiteral("A\xff\xff"
                                                                            "B")
                                                       << QByteArrayLiteral("A\xff"
                                                                            "B")
                                                       << "";
        // 0xFB and 0xFD are 251 and 253, WILL and DO, and 0x2C is option 44. The letters around
        // them must join up as "abc", and the zero option byte must not end the stream.
        QTest::newRow("negotiations among data") << QByteArrayLiteral("a\xff\xfb\x00"
                                                                      "b\xff\xfd\x2c"
                                                                      "c")
                                                 << QByteArrayLiteral("abc") << "251 0, 253 44";
        // Between FF FA 2C and FF F0 the doubled FF is one byte of payload, so the five bytes 65
        // 00 FF 4B 00 remain; the "x" after the end is data again.
        QTest::newRow("subnegotiation, 0xFF doubled inside")
            << QByteArrayLiteral("\xff\xfa\x2c\x65\x00\xff\xff\x4b\x00\xff\xf0"
                                 "x")
            << QByteArrayLiteral("x") << "SB 44 6500ff4b00";
        QTest::newRow("NOP and GA are dropped") << QByteArrayLiteral("\xff\xf1"
                                                                     "a\xff\xf9")
                                                << QByteArrayLiteral("a") << "";
    }
    void telnetDecoder()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, data);
        QFETCH(QString, events);
        // Whole, and cut at every byte: commands split between reads.
        for (int piece : {int(stream.size()), 1}) {
            // A new decoder for each pass, so nothing left from the whole stream can help the one
            // cut into single bytes.
            telnet::Decoder decoder;
            std::string gotData;
            std::vector<telnet::Event> gotEvents;
            // feed adds to both outputs across calls, and the comparison below relies on that. In
            // the one-byte pass the decoder must remember by itself that an FF or an open
            // subnegotiation came before.
            for (int at = 0; at < stream.size(); at += piece)
                decoder.feed(stream.constData() + at, std::min<int>(piece, int(stream.size()) - at), &gotData,
                             &gotEvents);
            QCOMPARE(QByteArray::fromStdString(gotData), data);
            QCOMPARE(shown(gotEvents), events);
        }
    }

    void telnetEncoding()
    {
        // Four bytes go in and six come out, since each of the two FF bytes is doubled.
        QCOMPARE(telnet::EscapeData("A\xff\xff"
                                    "B",
                                    4),
                 std::string("A\xff\xff\xff\xff"
                             "B"));
        // The frame is 11 bytes: three to open, the five of the payload grown to six by the
        // doubled FF, and two to close. The payload's length is given because it contains zeros.
        QCOMPARE(telnet::Subnegotiate(44, std::string("\x01\x00\x00\xff\x00", 5)),
                 std::string("\xff\xfa\x2c\x01\x00\x00\xff\xff\x00\xff\xf0", 11));
    }

    void addresses_data()
    {
        // The address is a byte array and not a string because one row holds a byte that is not
        // valid UTF-8, which a QString would not carry through unchanged.
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("rfc2217") << QByteArray("rfc2217://127.0.0.1:7001") << true << "127.0.0.1" << 7001;
        QTest::newRow("socket, a name") << QByteArray("socket://rack-3.lab:4001") << true << "rack-3.lab" << 4001;
        QTest::newRow("scheme in capitals") << QByteArray("RFC2217://host:1") << true << "host" << 1;
        // The brackets only keep the colons of the address apart from the one before the port; the
        // host comes back without them.
        QTest::newRow("IPv6") << QByteArray("rfc2217://[::1]:2217") << true << "::1" << 2217;
        // These options are accepted and leave host and port as they are, while the next row shows
        // that an option not known is refused and not passed over.
        QTest::newRow("pyserial's options")
            << QByteArray("rfc2217://h:7?ign_set_control&timeout=3") << true << "h" << 7;
        QTest::newRow("unknown option") << QByteArray("rfc2217://h:7?baud=9600") << false << "" << 0;
        QTest::newRow("no port") << QByteArray("rfc2217://host") << false << "" << 0;
        QTest::newRow("port 0") << QByteArray("socket://host:0") << false << "" << 0;
        // 65535 is the highest port that fits, so this is the first value beyond the range, as 0
        // above is the one just below it.
        QTest::newRow("port too high") << QByteArray("socket://host:65536") << false << "" << 0;
        QTest::newRow("no host") << QByteArray("socket://:4001") << false << "" << 0;
        QTest::newRow("not UTF-8") << QByteArray("rfc2217://h\xe9st:1") << false << "" << 0;
        QTest::newRow("a device path") << QByteArray("/dev/ttyUSB0") << false << "" << 0;
    }
    void addresses()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, valid);
        NetworkAddress parsed;
        std::string why;
        QCOMPARE(ParseNetworkAddress(address.toStdString(), &parsed, &why), valid);
        QFETCH(QString, host);
        QFETCH(int, port);
        if (valid) {
            QCOMPARE(QString::fromStdString(parsed.host), host);
            QCOMPARE(parsed.port, port);
        } else {
            // A refusal must give its reason. Host and port are not looked at then, so the test
            // promises nothing about them.
            QVERIFY(!why.empty());
        }
    }

    void transports()
    {
        QCOMPARE(TransportOf("/dev/ttyUSB0"), Transport::Local);
        QCOMPARE(TransportOf("rfc2217://h:1"), Transport::Rfc2217);
        QCOMPARE(TransportOf("socket://h:1"), Transport::Tcp);
        QCOMPARE(TransportOf("rfc2217:/h:1"), Transport::Local); // a (strange) file name
    }

    void errorTextsNameTheAddress()
    {
        const std::string address = "rfc2217://10.0.0.7:7001";
        QVERIFY(QString::fromStdString(PortErrorText(kPortNetRefused, address)).contains("rfc2217://10.0.0.7:7001"));
        // A server without the option may still work as a raw port, so this text must also mention
        // the other scheme.
        const QString refusal = QString::fromStdString(PortErrorText(kPortNoComPortOption, address));
        QVERIFY(refusal.contains("rfc2217://10.0.0.7:7001") && refusal.contains("socket://"));
        {
            // While the scope lives, PortErrorText names its address without being passed one.
            // RecordingSink depends on this, as its callback receives only the code.
            const PortAddressScope scope(address);
            QVERIFY(QString::fromStdString(PortErrorText(kPortNetClosed)).contains(address.c_str()));
            // A device path's texts stay word for word.
            QCOMPARE(PortErrorText(kPortTimeout), std::string("Timeout: the meter did not answer in time."));
        }
        // The scope has ended, so the same call gives the text without an address; it must not
        // leak into later reports.
        QCOMPARE(PortErrorText(kPortNetClosed), std::string("The device server closed the connection."));
        // Bytes that are not UTF-8 are shown as what they are.
        QVERIFY(
            QString::fromStdString(PortErrorText(kPortNetRefused, "socket://h\xe9:1")).contains("socket://h\\xE9:1"));
    }

    // One error bit at a time is tried, so nothing here settles which error is reported when
    // several are set.
    void lineStates()
    {
        QCOMPARE(rfc2217::LineStateError(0x60), 0); // transmit registers empty: no error
        QCOMPARE(rfc2217::LineStateError(0x02), int(kPortLineOverrun));
        QCOMPARE(rfc2217::LineStateError(0x04), int(kPortLineParity));
        QCOMPARE(rfc2217::LineStateError(0x08), int(kPortLineFraming));
        QCOMPARE(rfc2217::LineStateError(0x10), int(kPortLineBreak));
    }

    // --- through ser2net, read at the pty ---

    void everyCommandReachesTheMeter_data()
    {
        QTest::addColumn<bool>("rfc2217");
        QTest::newRow("rfc2217://") << true;
        QTest::newRow("socket://") << false;
    }
    void everyCommandReachesTheMeter()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        QFETCH(bool, rfc2217);
        RecordingSink sink;
        Link link(sink);
        const QString address = rfc2217 ? server_.rfc2217Address() : server_.socketAddress();
        QCOMPARE(link.OpenDevice(address.toStdString(), 9600), 0);
        QCOMPARE(link.PortName(), address.toStdString());
        std::vector<std::string> sent;
        // The reply is read before the next command goes out, as the meter and the link take
        // turns. The number and the bytes are checked for each command, and the order for all of
        // them at the end.
        for (int number = 1; number <= kCommandCount; ++number) {
            const std::string bytes = EncodeCommand(number, -12.5f);
            QCOMPARE(link.SendCommand(number, -12.5f), 1);
            QVERIFY2(link.ReadReply(), bytes.c_str());
            // The simulator records a command without its last byte, the carriage return, so that
            // byte is taken off before the lists are compared.
            sent.push_back(bytes.substr(0, bytes.size() - 1));
        }
        QCOMPARE(meter_->received(), sent);
        QCOMPARE(sink.errors, QList<int>());
        link.CloseCom();
    }

    void baudRateReachesThePty()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        RecordingSink sink;
        Link link(sink);
        // Each rate differs from the one before, so a setting left over from the last connection
        // cannot pass for the new one. The link is closed in each round because the port serves
        // one client at a time.
        for (int baud : {19200, 2400, 9600}) {
            QCOMPARE(link.OpenDevice(server_.rfc2217Address().toStdString(), baud), 0);
            // The rate is read at the pty, behind the server, and may change there a moment after
            // the open has returned, so the test waits up to 2 seconds.
            QTRY_COMPARE_WITH_TIMEOUT(meter_->lineBaud(), baud, 2000);
            QCOMPARE(link.SendCommand(CMD_VR, 0), 1);
            QVERIFY(link.ReadReply());
            link.CloseCom();
        }
        QCOMPARE(sink.errors, QList<int>());
    }

    void byteFFPassesBothWays_data() { everyCommandReachesTheMeter_data(); }
    void byteFFPassesBothWays()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        QFETCH(bool, rfc2217);
        RecordingSink sink;
        Link link(sink);
        QCOMPARE(link.OpenDevice((rfc2217 ? server_.rfc2217Address() : server_.socketAddress()).toStdString(), 9600),
                 0);
        // The reply is set before the command is written, since the meter answers as soon as the
        // carriage return arrives.
        meter_->setNextReply(std::string("%\xff"
                                         "A\xff\xff"
                                         "B\r"));
        const char command[] = "X\xff"
                               "Y\xff\xff\r";
        // The count is that of the caller's bytes, six, although three of them are FF and make
        // nine on the wire over Telnet.
        QCOMPARE(link.WritePort(command, 6), 6);
        // Five bytes are FF, A, FF, FF and B: the frame is returned without its "%" and its
        // carriage return.
        QCOMPARE(link.ReadFrame(kFrameLimit), 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(link.Reply().data()), 5), QByteArray("\xff"
                                                                                                "A\xff\xff"
                                                                                                "B"));
        QCOMPARE(meter_->received(), std::vector<std::string>{"X\xff"
                                                              "Y\xff\xff"});
        QCOMPARE(sink.errors, QList<int>());
        link.CloseCom();
    }

    // The meter gets its pause after its reply, however the network bunches
    // the bytes: the simulator stamps each command just after it wrote the
    // reply to the one before, so the gap between two stamps is no longer
    // than the gap the meter saw between its reply and the next command.
    void pauseHoldsAtTheMeter()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        RecordingSink sink;
        Link link(sink);
        QCOMPARE(link.OpenDevice(server_.rfc2217Address().toStdString(), 9600), 0);
        {
            // Stamps left by earlier tests would add gaps that don't belong to this run. The lock
            // is released before the exchanges start, as the callback needs it for every command.
            std::lock_guard lock(timesMutex_);
            commandTimes_.clear();
        }
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(link.SendCommand(CMD_VR, 0), 1);
            QVERIFY(link.ReadReply());
        }
        // The last stamp comes just after the last reply went out, so it may
        // still be on its way when that reply has reached us.
        const auto stamped = [this] {
            // Locked afresh for each look. Held across the wait below, the lock would keep the
            // callback from ever adding the last stamp.
            std::lock_guard lock(timesMutex_);
            return commandTimes_.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(stamped(), size_t(15), 2000);
        std::lock_guard lock(timesMutex_);
        // Fifteen stamps give fourteen gaps. The first command has none before it and is left out.
        for (size_t i = 1; i < commandTimes_.size(); ++i) {
            const double gapMs =
                std::chrono::duration<double, std::milli>(commandTimes_[i] - commandTimes_[i - 1]).count();
            QVERIFY2(gapMs >= 20.0, qPrintable(QString("gap %1 ms before command %2").arg(gapMs).arg(i)));
        }
    }

    // A long reply comes from ser2net in pieces; the second must not wait
    // for a delayed acknowledgement (40 ms) of the first.
    void longRepliesComeWithoutDelay()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        RecordingSink sink;
        Link link(sink);
        QCOMPARE(link.OpenDevice(server_.rfc2217Address().toStdString(), 9600), 0);
        std::vector<double> beyond;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(link.SendCommand(CMD_CK, 0), 1);
            QVERIFY(link.ReadReply());
            // The pause before the write is deliberate and given in seconds, so it is taken off in
            // milliseconds; what remains is the time spent on the exchange itself.
            beyond.push_back(clock.nsecsElapsed() / 1e6 - link.Timing().preWritePause * 1000.0);
        }
        std::sort(beyond.begin(), beyond.end());
        // The median, the sixth of eleven, is judged so that a few slow rounds on a busy machine
        // don't fail the test. A wait of 40 ms in every round would still exceed the 15 ms.
        QVERIFY2(beyond[beyond.size() / 2] < 15.0, qPrintable(QString("median %1 ms").arg(beyond[beyond.size() / 2])));
    }

    void serverWithoutComPortOption_data()
    {
        QTest::addColumn<bool>("telnetOnly");
        QTest::newRow("Telnet without RFC 2217: refused at once") << true;
        QTest::newRow("raw TCP: never answers") << false;
    }
    void serverWithoutComPortOption()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        QFETCH(bool, telnetOnly);
        RecordingSink sink;
        Link link(sink);
        const std::string address = telnetOnly ? server_.telnetOnlyAddress().toStdString()
                                               : "rfc2217://" + server_.socketAddress().mid(9).toStdString();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.OpenDevice(address, 9600), int(kPortNoComPortOption));
        // A Telnet server declines the option in words and is refused quickly. A raw port only
        // stays silent, so the link has to wait before it gives up, and is allowed up to 3
        // seconds.
        QVERIFY(clock.elapsed() < (telnetOnly ? 1000 : 3000));
        QCOMPARE(sink.errors, QList<int>{kPortNoComPortOption});
        QVERIFY(sink.texts[0].contains(QString::fromStdString(address)));
        QVERIFY(sink.texts[0].contains("socket://"));
        // Nothing half-done: the exchange that follows says the port is not open.
        QCOMPARE(link.SendCommand(CMD_VR, 0), 0);
        QCOMPARE(sink.errors.last(), int(kPortNotOpen));
    }

    // A raw TCP port named rfc2217:// says nothing when it accepts: refused
    // before a single byte goes out (it would reach the meter as a command).
    void rawPortNamedRfc2217GetsNothing()
    {
        // No greeting is passed and the answer is empty, so this server accepts and then stays as
        // silent as a raw port.
        ScriptedServer server([](const std::string &) { return std::string(); });
        RecordingSink sink;
        Link link(sink);
        QCOMPARE(link.OpenDevice(server.address(), 9600), int(kPortNoComPortOption));
        QCOMPARE(sink.errors, QList<int>{kPortNoComPortOption});
        QVERIFY(sink.texts[0].contains("does not offer RFC 2217"));
        QVERIFY(sink.texts[0].contains("name the port socket://HOST:PORT"));
        link.CloseCom();
        QTest::qWait(100); // what was sent has surely arrived by now
        // Compared in hex so that a failure prints the bytes that slipped out in readable form.
        QCOMPARE(QByteArray::fromStdString(server.received()).toHex(), QByteArray());
    }

    // A Telnet server named socket://: its option requests come where the
    // meter's reply should (a scripted server sends them just then), or
    // ahead of it (ser2net sends them as it accepts, and whether they beat
    // the flush before the command is a matter of timing; the meter is
    // silent here so that the exchange fails either way).  The failure
    // says to name the port rfc2217://.
    void socketToTelnetServerHintsRfc2217_data()
    {
        QTest::addColumn<bool>("ser2net");
        QTest::newRow("the reply starts with IAC") << false;
        QTest::newRow("ser2net's Telnet port") << true;
    }
    void socketToTelnetServerHintsRfc2217()
    {
        QFETCH(bool, ser2net);
        // Only the second row needs ser2net; the scripted one runs on any machine.
        if (ser2net && !needServer())
            QSKIP("ser2net is not installed (Debian package ser2net)");
        // The option requests and the reply leave in one write, so the first byte the link reads
        // where it expects "%" is an FF.
        ScriptedServer scripted([](const std::string &) {
            return telnet::Negotiate(telnet::kWill, telnet::kSuppressGoAhead) +
                   telnet::Negotiate(telnet::kDo, telnet::kComPortOption) + "%QX2700 Ver:650\r";
        });
        RecordingSink sink;
        Link link(sink);
        const std::string address =
            ser2net ? "socket://" + server_.rfc2217Address().mid(10).toStdString() : scripted.socketAddress();
        // The open succeeds, as a raw connection has nothing to negotiate; the mismatch can only
        // show in the exchange.
        QCOMPARE(link.OpenDevice(address, 9600), 0);
        link.Timing().readTimeout = 1.0;
        // The fault applies to one command. In the scripted row nothing reaches the meter, so it
        // stays armed until init() clears it for the next test.
        meter_->setFault(sim::Fault::NoReply, 1);
        std::ignore = link.SendCommand(CMD_VR, 0); // the read reports the silence
        QVERIFY(!link.ReadReply());
        QCOMPARE(sink.errors, QList<int>{kPortTelnetOnSocket});
        QVERIFY2(sink.texts[0].contains(QString::fromStdString(address)) && sink.texts[0].contains("rfc2217://"),
                 qPrintable(sink.texts[0]));
        link.CloseCom();
    }

    // A line that sends "%" and then a byte now and then: each byte comes
    // well within the read time-out, but the reply as a whole is bounded
    // and ends as a time-out, as a silent meter does.  Unbounded, the
    // reader would take all 300 bytes and report no frame end.
    void tricklingReplyEndsAtTheBound()
    {
        TricklingServer server(40);
        RecordingSink sink;
        Link link(sink);
        QCOMPARE(link.OpenDevice(server.address(), 9600), 0);
        // One second at 40 ms a byte lets about 25 bytes through, while no single gap comes near a
        // read time-out.
        link.Timing().replyTimeout = 1.0;
        QCOMPARE(link.SendCommand(CMD_VR, 0), 1);
        QVERIFY(!link.ReadReply());
        QCOMPARE(sink.errors, QList<int>{kPortTimeout});
        QCOMPARE(sink.texts[0], QString::fromStdString(PortErrorText(kPortTimeout)));
        // More than 5 bytes shows that the slow reply was really being read, and fewer than 300,
        // which would take about 12 seconds, that the bound cut it short.
        QVERIFY2(server.sent() > 5 && server.sent() < 300, qPrintable(QString::number(server.sent())));
        link.CloseCom();
    }

    void connectionFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("nobody listens") << "refused" << int(kPortNetRefused) << 0 << 1000;
        // The only row with a lower limit: giving up well before 5 seconds would fail a server
        // that is merely slow, so it counts as a fault too.
        QTest::newRow("the server's queue is full") << "timeout" << int(kPortNetConnectTimeout) << 4500 << 6500;
        QTest::newRow("a second client") << "in use" << int(kPortNetTurnedAway) << 0 << 3000;
        QTest::newRow("not an address") << "bad address" << int(kPortBadAddress) << 0 << 100;
    }
    void connectionFaults()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        if (fault == "in use")
            QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        // A port that was free a moment ago is the "refused" case as it stands; the other faults
        // replace the address below.
        std::string address = "socket://127.0.0.1:" + std::to_string(testing::FreeLoopbackPort());
        int listener = -1;
        std::vector<int> waiting;
        RecordingSink firstSink;
        // Declared outside the branches so that, in the "in use" case, its connection is still
        // held while the second link tries the port.
        Link first(firstSink);
        if (fault == "timeout") {
            // A listener that never accepts, its queue filled: the kernel
            // drops further connection requests, so the connect hangs.
            listener = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
            QCOMPARE(::listen(listener, 0), 0);
            socklen_t len = sizeof a;
            ::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &len);
            address = "rfc2217://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
            // With a backlog of 0 the kernel still queues a connection, so three are started to
            // fill it for certain. They don't block, because those beyond the queue would hang
            // just as the link is meant to.
            for (int i = 0; i < 3; ++i) {
                const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
                waiting.push_back(s);
            }
            // Gives the queued connections time to settle before the clock starts.
            QThread::msleep(50);
        } else if (fault == "in use") {
            address = server_.rfc2217Address().toStdString();
            QCOMPARE(first.OpenDevice(address, 9600), 0);
        } else if (fault == "bad address") {
            // Without a port this is not a complete address, so the link must refuse it within 100
            // ms, before trying the network.
            address = "rfc2217://meter";
        }
        RecordingSink sink;
        Link link(sink);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.OpenDevice(address, 9600), code);
        const qint64 took = clock.elapsed();
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QVERIFY2(took >= minMs && took <= maxMs, qPrintable(QString::number(took)));
        // One fault, one report: the failed open must not be reported a second time.
        QCOMPARE(sink.errors, QList<int>{code});
        QVERIFY2(sink.texts[0].contains(QString::fromStdString(address)), qPrintable(sink.texts[0]));
        for (int s : waiting)
            ::close(s);
        if (listener >= 0)
            ::close(listener);
        if (fault == "in use") {
            // The first client is served as before.
            QCOMPARE(first.SendCommand(CMD_VR, 0), 1);
            QVERIFY(first.ReadReply());
            QCOMPARE(firstSink.errors, QList<int>());
        }
    }

    // Like an adapter pulled out mid-exchange: one report, at once, not a
    // time-out; the exchange after it finds the port closed.
    void serverGoesAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the server ends") << "killed";
        QTest::newRow("another client takes the port") << "kicked";
    }
    void serverGoesAway()
    {
        QUILLSPAN_NEED_TOOL(needServer(), "ser2net is not installed (Debian package ser2net)");
        QFETCH(QString, how);
        DeviceServer::Options options;
        // With this set, a new client pushes out the old one; without it, the second would be
        // turned away as in connectionFaults.
        options.kickOldUser = how == "kicked";
        restartServer(options);
        RecordingSink sink;
        Link link(sink);
        const std::string address = server_.rfc2217Address().toStdString();
        QCOMPARE(link.OpenDevice(address, 9600), 0);
        // The meter keeps silent for one command, so the link is still waiting for its reply when
        // the connection is lost.
        meter_->setFault(sim::Fault::NoReply, 1);
        RecordingSink otherSink;
        Link other(otherSink);
        // The server has to end while this thread is blocked in the read, so the kill comes from
        // another thread after 300 ms. In the "kicked" row that thread only sleeps.
        std::thread cut([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (how == "killed")
                server_.killFromAnyThread();
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.SendCommand(CMD_VR, 0), 1);
        if (how == "kicked") {
            // Opened on this thread: a link's socket lives where it is used.
            QThread::msleep(100);
            QCOMPARE(other.OpenDevice(address, 9600), 0);
        }
        QVERIFY(!link.ReadReply());
        cut.join();
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        // The loss is reported as a closed connection, not as the time-out that a silent meter
        // would give.
        QCOMPARE(sink.errors, QList<int>{kPortNetClosed});
        QVERIFY(sink.texts[0].contains(QString::fromStdString(address)));
        QCOMPARE(link.SendCommand(CMD_VR, 0), 0);
        QVERIFY(!link.ReadReply());
        QCOMPARE(sink.errors.size(), 2); // the write's report; the read says nothing more
        other.CloseCom();
        // The server was killed or runs with kickOldUser, so it is started again with the default
        // options for the tests that follow.
        restartServer();
    }

    // --- a scripted server: what ser2net on a pty does not do ---

    void scriptedServer_data()
    {
        QTest::addColumn<QString>("quirk");
        QTest::addColumn<int>("openCode");
        QTest::addColumn<int>("replyCode");
        QTest::newRow("control never acknowledged: go on") << "no control ack" << 0 << 0;
        // Two reports are expected here: the open fails on the settings, and the exchange after it
        // finds the port not open.
        QTest::newRow("baud rate not taken") << "wrong baud" << int(kPortNetSettings) << int(kPortNotOpen);
        QTest::newRow("line error before the reply") << "framing error" << 0 << int(kPortLineFraming);
    }
    void scriptedServer()
    {
        QFETCH(QString, quirk);
        QFETCH(int, openCode);
        QFETCH(int, replyCode);
        // Declared before the server so that it outlives it: the server's destructor joins the
        // thread that uses this decoder.
        telnet::Decoder decoder;
        // The greeting offers the option at once, which the link needs to see before it sends
        // anything, as rawPortNamedRfc2217GetsNothing shows.
        ScriptedServer server([&](const std::string &chunk) { return answerAsServer(chunk, quirk, decoder); },
                              telnet::Negotiate(telnet::kWill, telnet::kSuppressGoAhead) +
                                  telnet::Negotiate(telnet::kDo, telnet::kComPortOption));
        RecordingSink sink;
        Link link(sink);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.OpenDevice(server.address(), 9600), openCode);
        QVERIFY(clock.elapsed() < 1000);           // no wait for the missing acknowledgement
        std::ignore = link.SendCommand(CMD_VR, 0); // where the open failed, the read tells
        QCOMPARE(link.ReadReply(), replyCode == 0);
        // The reports are expected in this order, the open's first; with both codes 0 the list
        // stays empty and the reply must be read.
        QList<int> expected;
        if (openCode)
            expected << openCode;
        if (replyCode)
            expected << replyCode;
        QCOMPARE(sink.errors, expected);
        if (openCode == 0) {
            // What it asked for: binary, suppress-go-ahead, the option, then
            // 9600 8N1 without flow control.
            const std::string got = server.received();
            // Each request is searched for on its own, so their order is free. In the baud request
            // the bytes 00 00 25 80 are 0x2580, which is 9600.
            for (const std::string &wanted :
                 {telnet::Negotiate(telnet::kWill, telnet::kBinary), telnet::Negotiate(telnet::kDo, telnet::kBinary),
                  telnet::Negotiate(telnet::kWill, telnet::kSuppressGoAhead),
                  telnet::Negotiate(telnet::kWill, telnet::kComPortOption),
                  telnet::Subnegotiate(44, std::string("\x01\x00\x00\x25\x80", 5)),
                  telnet::Subnegotiate(44, "\x02\x08"), telnet::Subnegotiate(44, "\x03\x01"),
                  telnet::Subnegotiate(44, "\x04\x01"), telnet::Subnegotiate(44, "\x05\x01")})
                QVERIFY(got.find(wanted) != std::string::npos);
        }
    }

    // The server goes first, as it was started on the meter's pty. The meter is reset here and not
    // left to the destructor because its callback uses timesMutex_ and commandTimes_, which are
    // declared after it and would be destroyed before it.
    void cleanupTestCase()
    {
        server_.stop();
        meter_.reset();
    }
};

// No window is opened here, so this main creates only a QCoreApplication and the tests run without
// a display.
QTEST_GUILESS_MAIN(NetworkPortTest)
#include "test_network_port.moc"
