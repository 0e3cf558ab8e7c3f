// SPDX-License-Identifier: MIT
// The history as evidence: signed records that a forger without the key
// cannot remake, a head that shows an end cut off, a started record before
// each change so that a run killed in the middle leaves a trace, appends
// on a full disk that leave the chain whole, and the data and config
// folders that relative XDG variables do not move.
#include "support/CliProcess.h"
#include "support/SmallDisk.h"
#include "support/WindowFixture.h"

#include "device/window/ConfigWrite.h"
#include "device/window/MeterCommands.h"
#include "device/window/StatusRead.h"
#include "files/ChangeHistory.h"
#include "files/HistoryChain.h"
#include "files/SigningKey.h"
#include "files/UserData.h"
#include "files/window/Report.h"
#include "shell/SettingsStore.h"
#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>

#include <unistd.h>

using testing::CliResult;
using testing::runCli;

namespace {

QByteArray readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

QByteArray hashOf(const QByteArray &line)
{
    return QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex();
}

// What a forger's script does after changing lines: every later line gets
// the hash of the line before it again, its bytes otherwise untouched.
QByteArray rechained(QList<QByteArray> lines)
{
    static const QRegularExpression previous(R"("previousSha256":"[0-9a-f]*")");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray before = i == 0 ? QByteArray() : lines[i - 1];
        lines[i] = QString::fromUtf8(lines[i])
                       .replace(previous, "\"previousSha256\":\"" + QString::fromLatin1(hashOf(before)) + "\"")
                       .toUtf8();
    }
    return lines.join('\n') + '\n';
}

// A line's signature taken off, as if it had been made without a key.
QByteArray stripped(QByteArray line)
{
    static const QRegularExpression signature(R"(,"signature":"[0-9a-f]*")");
    static const QRegularExpression signer(R"("signer":"[0-9a-f]*")");
    return QString::fromUtf8(line)
        .remove(signature)
        .replace(signer, "\"unsigned\":\"made without a signing key\"")
        .toUtf8();
}

QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();
    return lines;
}

} // namespace

class SignedHistoryTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString history_;
    QString key_;

    // Four talk-interval records, signed by the key at `key_` when given.
    void fourRecords(bool signedByKey)
    {
        QFile::remove(history_);
        qputenv("QUILLSPAN_SIGNING_KEY", (signedByKey ? key_ : dir_.filePath("no key here")).toUtf8());
        for (int i = 0; i < 4; ++i)
            QVERIFY(files::AppendChangeRecord(
                files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, "outcome " + std::to_string(i)),
                history_.toStdString()));
    }

    QString publicKey()
    {
        files::SigningKey key;
        std::string why;
        return files::LoadSigningKey(key_.toStdString(), &key, &why) ? QString::fromStdString(key.publicHex())
                                                                     : QString();
    }

private slots:
    void initTestCase()
    {
        history_ = dir_.filePath("history.jsonl");
        key_ = dir_.filePath("keys/site.key");
        qputenv("QUILLSPAN_SIGNING_KEY", key_.toUtf8());
        const CliResult made = runCli({"history", "key", "create"});
        QCOMPARE(made.status, 0);
        const QString hex = publicKey();
        QCOMPARE(hex.size(), 64);
        // The public key is printed for auditors, the secret never.
        QVERIFY2(made.out.contains("public key, for auditors (history verify --key): " + hex), qPrintable(made.out));
        const QByteArray secret = readText(key_).trimmed();
        QVERIFY(!made.out.contains(QString::fromLatin1(secret.left(32))) && !made.err.contains(secret.left(32)));
        QCOMPARE(QFileInfo(key_).permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
        // A key is never made over another.
        const CliResult again = runCli({"history", "key", "create"});
        QCOMPARE(again.status, 5);
        QCOMPARE(publicKey(), hex);
    }

    // Each way of tampering: what verify says without the key and with it.
    void tamperingIsCaught_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("plain");   // exit status without --key
        QTest::addColumn<int>("withKey"); // with --key
        QTest::addColumn<QString>("says");
        QTest::newRow("untouched") << "" << 0 << 0 << "lines 1 to 4: signed by";
        QTest::newRow("edited, hashes recomputed")
            << "edit" << 1 << 1 << "line 2's signature does not match it: the record was altered after it was signed";
        QTest::newRow("signatures stripped from the end, hashes recomputed")
            << "strip end" << 1 << 1 << "line 3 is not signed, though the records before it are signed by";
        QTest::newRow("every signature stripped, hashes recomputed")
            << "strip all" << 0 << 1 << "no record is signed by the key given";
        QTest::newRow("re-signed by another key") << "resign" << 0 << 1 << "line 1 is signed by";
        QTest::newRow("reordered") << "swap" << 1 << 1 << "broken at line";
        QTest::newRow("a record taken out of the middle, hashes recomputed")
            << "remove" << 1 << 1 << "line 2's signature does not match it";
    }
    void tamperingIsCaught()
    {
        QFETCH(QString, change);
        QFETCH(int, plain);
        QFETCH(int, withKey);
        QFETCH(QString, says);
        fourRecords(true);
        QList<QByteArray> lines = linesOf(readText(history_));
        QByteArray text = lines.join('\n') + '\n';
        if (change == "edit") {
            lines[1].replace("outcome 1", "outcome 9");
            text = rechained(lines);
        } else if (change == "strip end") {
            lines[2] = stripped(lines[2]);
            lines[3] = stripped(lines[3]);
            text = rechained(lines);
        } else if (change == "strip all") {
            for (auto &line : lines)
                line = stripped(line);
            text = rechained(lines);
        } else if (change == "resign") {
            // The forger's own key signs a history of their own making.
            const QString forged = dir_.filePath("forged.jsonl");
            QFile::remove(forged);
            const QString otherKey = dir_.filePath("forger.key");
            QFile::remove(otherKey);
            qputenv("QUILLSPAN_SIGNING_KEY", otherKey.toUtf8());
            QCOMPARE(runCli({"history", "key", "create"}).status, 0);
            for (int i = 0; i < 4; ++i)
                QVERIFY(files::AppendChangeRecord(
                    files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, "forged"),
                    forged.toStdString()));
            text = readText(forged);
        } else if (change == "swap") {
            std::swap(lines[1], lines[2]);
            text = rechained(lines);
        } else if (change == "remove") {
            lines.removeAt(1);
            text = rechained(lines);
        }
        QVERIFY(writeText(history_, text));

        const CliResult r = runCli({"history", "verify", history_});
        QCOMPARE(r.status, plain);
        const CliResult k = runCli({"history", "verify", "--key", publicKey(), history_});
        QCOMPARE(k.status, withKey);
        QVERIFY2((withKey != 0 ? k.out : r.out).contains(says), qPrintable(r.out + k.out));
    }

    // A key handed over as a file works as its hex digits do.
    void keyFromAFile()
    {
        fourRecords(true);
        const QString pub = dir_.filePath("auditor.pub");
        QVERIFY(writeText(pub, publicKey().toLatin1() + "\n"));
        const CliResult r = runCli({"--json", "history", "verify", "--key", pub, history_});
        QCOMPARE(r.status, 0);
        const QJsonObject o = r.json().value(0);
        QCOMPARE(o["stretches"].toArray().size(), 1);
        QCOMPARE(o["stretches"].toArray()[0].toObject()["signer"].toString(), publicKey());
        QCOMPARE(runCli({"history", "verify", "--key", dir_.filePath("nothing"), history_}).status, 2);
    }

    // Old records stay valid; records made without a key say so; a key
    // begun later starts a signed stretch.
    void stretchesAreNamed()
    {
        QFile::remove(history_);
        QVERIFY(writeText(history_, "{\"operation\":\"talk interval set\",\"outcome\":\"old\"}\n"));
        qputenv("QUILLSPAN_SIGNING_KEY", dir_.filePath("no key here").toUtf8());
        QVERIFY(files::AppendChangeRecord(files::RecordFor(files::kFactoryReset, "/dev/ttyS0", 6.5f, {"DEF"}, "x"),
                                          history_.toStdString()));
        QVERIFY(readText(history_).contains("\"unsigned\":\"made without a signing key\""));
        qputenv("QUILLSPAN_SIGNING_KEY", key_.toUtf8());
        QVERIFY(files::AppendChangeRecord(files::RecordFor(files::kFactoryReset, "/dev/ttyS0", 6.5f, {"DEF"}, "y"),
                                          history_.toStdString()));
        const CliResult r = runCli({"history", "verify", "--key", publicKey(), history_});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("  line 1: not signed\n  line 2: not signed, made without a signing key\n  line 3: "
                                "signed by " +
                                publicKey() + "\n"),
                 qPrintable(r.out));
    }

    // Records cut off the end leave a whole chain: only the head kept
    // elsewhere shows it.
    void cutOffEndCaughtWithTheHead()
    {
        fourRecords(true);
        const CliResult head = runCli({"history", "head", history_});
        QCOMPARE(head.status, 0);
        const QStringList words = head.out.trimmed().split(' ');
        QCOMPARE(words.size(), 2);
        QCOMPARE(words[0], QString::fromLatin1(hashOf(linesOf(readText(history_)).last())));
        QCOMPARE(words[1], QString("4"));

        // The history grows: the head kept is one of its lines still.
        QVERIFY(files::AppendChangeRecord(files::RecordFor(files::kFactoryReset, "/dev/ttyS0", 6.5f, {"DEF"}, "x"),
                                          history_.toStdString()));
        CliResult r = runCli({"history", "verify", "--head", words[0], history_});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("the head given is line 4 of 5"), qPrintable(r.out));

        QList<QByteArray> lines = linesOf(readText(history_));
        QVERIFY(writeText(history_, (lines.mid(0, 2)).join('\n') + '\n'));
        QCOMPARE(runCli({"history", "verify", "--key", publicKey(), history_}).status, 0); // whole, signed
        r = runCli({"history", "verify", "--key", publicKey(), "--head", words[0], history_});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains("no line has the SHA-256 " + words[0] + " given as the head"), qPrintable(r.out));
    }

    // A full disk takes half a record: it is cut back, the chain stays
    // whole, and the next append on a freed disk chains on.
    void fullDiskLeavesNothing()
    {
        const QString where = dir_.filePath("small");
        testing::SmallDisk disk(where);
        QVERIFY2(disk.why().isEmpty(), qPrintable(disk.why()));
        const QString history = where + "/Quillspan/history.jsonl";
        qputenv("QUILLSPAN_SIGNING_KEY", key_.toUtf8());
        qputenv("XDG_DATA_HOME", where.toUtf8());
        QCOMPARE(QString::fromStdString(files::HistoryPath()), history);
        for (int i = 0; i < 2; ++i)
            QVERIFY(files::AppendChangeRecord(
                files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, "before")));
        const QByteArray before = readText(history);

        // Every page the file system has left, taken.
        QVERIFY2(disk.fill(), qPrintable(disk.why()));

        // A record longer than what is left of the history's last page.
        std::string why;
        QVERIFY(!files::AppendChangeRecord(
            files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, std::string(6000, 'x')), {}, &why));
        QCOMPARE(why, history.toStdString() + ": the record could not be written");
        QCOMPARE(readText(history), before);

        // The command line on the full disk, its records as long as the
        // ones that no longer fit: the change is made, the loss said once,
        // the chain whole.
        while (files::AppendChangeRecord(
            files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS10"}, "Talk time set OK!"))) {
        }
        auto m = testing::startSimMeter();
        QVERIFY(m);
        const CliResult talk = runCli({"--port", testing::deviceOf(m), "talk", "5"});
        QCOMPARE(talk.status, 0);
        QCOMPARE(talk.err.count("not recorded in the history"), 1);
        QCOMPARE(runCli({"history", "verify", "--key", publicKey(), history}).status, 0);

        QVERIFY(disk.empty());
        QVERIFY(files::AppendChangeRecord(
            files::RecordFor(files::kTalkIntervalSet, "/dev/ttyS0", 6.5f, {"TIS4"}, std::string(6000, 'x'))));
        const CliResult r = runCli({"history", "verify", "--key", publicKey(), history});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("signed by"), qPrintable(r.out));
    }

    // kill -9 while a write is on the wire: the started record says which
    // meter, when and what was about to be sent; verify and the report show
    // it as an operation that ended without a result, not as a fault.
    void killedBetweenStartedAndOutcome()
    {
        qputenv("QUILLSPAN_SIGNING_KEY", key_.toUtf8());
        qputenv("XDG_DATA_HOME", dir_.filePath("killed").toUtf8());
        QFile::remove(QString::fromStdString(files::HistoryPath()));
        std::atomic<qint64> pid{0};
        sim::Options options;
        options.onCommand = [&pid](const std::string &command) {
            if (command.rfind("ATH", 0) == 0 && pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        };
        auto m = testing::startSimMeter(650, options);
        QVERIFY(m);
        const QString file = dir_.filePath("bench.qsf");
        QCOMPARE(runCli({"--port", testing::deviceOf(m), "read", "-o", file}).status, 0);
        QFile::remove(QString::fromStdString(files::HistoryPath()));

        const CliResult killed = runCli({"--port", testing::deviceOf(m), "write", file}, 30000, &pid);
        QVERIFY(killed.crashed);
        QVERIFY(m->received().size() < 13); // VR, CK, then the write cut short

        const auto records = files::LastChangeRecords(10);
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].stage, std::string(files::kStarted));
        QCOMPARE(records[0].toSend, (std::vector<std::string>{"IP0", "EU1", "DPT0", "ATH100.000", "ATL0.000", "LATD",
                                                              "HATD", "AOD1.00", "TOF0"}));
        const QString history = QString::fromStdString(files::HistoryPath());
        const CliResult r = runCli({"history", "verify", "--key", publicKey(), history});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QString::fromStdString(
                     "  line 1: an operation ended without a result: configuration write on " + m->devicePath() +
                     " (QX-2700 (Panel Mount) 6.50), started " + records[0].time +
                     ", about to send IP0 EU1 DPT0 ATH100.000 ATL0.000 LATD HATD AOD1.00 TOF0")),
                 qPrintable(r.out));

        files::window::ReportContent c;
        c.changes = records;
        const QString html = QString::fromStdString(files::window::ReportHtml(c));
        QVERIFY2(html.contains("Ended without a result") && html.contains("<tt>ATH100.000</tt>"), qPrintable(html));

        // A run that ends as it should: started and outcome, one operation.
        QCOMPARE(runCli({"--port", testing::deviceOf(m), "talk", "5"}).status, 0);
        const auto after = files::LastChangeRecords(10);
        QCOMPARE(after.size(), size_t(2));
        QCOMPARE(after[1].stage, std::string(files::kFinished));
        QCOMPARE(after[1].sent, std::vector<std::string>{"TIS10"});
        const QList<QByteArray> lines = linesOf(readText(history));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].contains("\"stage\":\"started\"") && lines[1].contains("\"toSend\":[\"TIS10\"]"));
        QCOMPARE(runCli({"--json", "history", "verify", history}).json().value(0)["unfinished"].toArray().size(), 1);
    }

    // The window's changes: when the first command that changes the meter
    // reaches it, the started record is on disk already; the outcome
    // follows.
    void windowRecordsIntentFirst_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("first"); // the first command that changes the meter
        QTest::addColumn<QString>("name");
        QTest::newRow("write") << 0 << "IP0" << files::kConfigurationWrite;
        QTest::newRow("talk interval") << 1 << "TIS10" << files::kTalkIntervalSet;
        QTest::newRow("factory defaults") << 2 << "DEF" << files::kFactoryReset;
        QTest::newRow("input type") << 3 << "IP1" << files::kInputTypeChange;
    }
    void windowRecordsIntentFirst()
    {
        using namespace shell::runtime;
        using namespace shell::window;
        QFETCH(int, operation);
        QFETCH(QString, first);
        QFETCH(QString, name);
        qputenv("QUILLSPAN_SIGNING_KEY", key_.toUtf8());
        qputenv("XDG_DATA_HOME", dir_.filePath("window").toUtf8());
        const QString history = QString::fromStdString(files::HistoryPath());
        QFile::remove(history);
        QByteArray seen; // the history as it was when `first` arrived
        sim::Options options;
        options.onCommand = [&](const std::string &command) {
            if (QString::fromStdString(command) == first && seen.isEmpty())
                seen = readText(history) + " ";
        };
        auto m = testing::startSimMeter(650, options);
        QVERIFY(m);
        QVERIFY(testing::loadWindow());
        const auto close = qScopeGuard([] { testing::closeWindow(); });
        shell::Session &s = testing::session();
        QCOMPARE(s.connection.link.OpenDevice(m->devicePath(), 9600), 0);
        s.connection.meter.deviceModel = 6;
        s.connection.meter.panelMount = 1;
        s.connection.meter.meterVersion = 6.5f;
        testing::PopupRecorder popups;
        QVERIFY(device::window::ReadStatus(s));
        SetCtrlVal(testing::panels().portPage, PORT_TALK_INTERVAL, 5);
        auto press = [&s](CtrlCallback cb, int panel, int control) { cb(panel, control, EVENT_COMMIT, &s, 0, 0); };
        switch (operation) {
        case 0: press(device::window::InputSet, testing::panels().inputPage, INPUT_SET); break;
        case 1: press(device::window::TisSet, testing::panels().portPage, PORT_TALK_SET); break;
        case 2: press(device::window::FactoryDefaults, testing::panels().inputPage, INPUT_DEFAULTS); break;
        case 3:
            SetCtrlIndex(testing::panels().inputPage, INPUT_CLASS_RING, 1);
            press(device::window::TypeRing, testing::panels().inputPage, INPUT_CLASS_RING);
            break;
        }
        const QList<QByteArray> before = linesOf(seen.chopped(1));
        QVERIFY(!before.isEmpty()); // the outcome may be there too once the reply is out
        const auto started = files::DecodeChangeRecord(before[0].toStdString());
        QVERIFY(started);
        QCOMPARE(started->stage, std::string(files::kStarted));
        QCOMPARE(QString::fromStdString(started->operation), name);
        QCOMPARE(QString::fromStdString(started->toSend.at(0)), first);
        const auto records = files::LastChangeRecords(10);
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].stage, std::string(files::kFinished));
        QCOMPARE(records[0].operationId, started->operationId);
        QVERIFY(!records[0].outcome.empty());
        QCOMPARE(runCli({"history", "verify", "--key", publicKey(), history}).status, 0);
    }

    // Relative XDG folders are ignored: the history, the signing key and the
    // settings stay where they are from whatever folder the program starts.
    void relativeXdgFoldersIgnored_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("what");
        QTest::newRow("data: the history") << "XDG_DATA_HOME" << 0;
        QTest::newRow("config: the signing key") << "XDG_CONFIG_HOME" << 1;
        QTest::newRow("config: the settings") << "XDG_CONFIG_HOME" << 2;
    }
    void relativeXdgFoldersIgnored()
    {
        QFETCH(QString, variable);
        QFETCH(int, what);
        const QByteArray savedHome = qgetenv("HOME"), savedValue = qgetenv(qPrintable(variable));
        const QString home = dir_.filePath("home");
        const QString work = dir_.filePath("work");
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(work));
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work));
        qputenv("HOME", home.toUtf8());
        qputenv(qPrintable(variable), "relative/folder");
        qunsetenv("QUILLSPAN_SIGNING_KEY");
        qunsetenv("QUILLSPAN_SETTINGS");
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(cwd);
            qputenv("HOME", savedHome);
            qputenv(qPrintable(variable), savedValue);
        });
        switch (what) {
        case 0: {
            QCOMPARE(QString::fromStdString(files::HistoryPath()), home + "/.local/share/Quillspan/history.jsonl");
            auto m = testing::startSimMeter();
            QVERIFY(m);
            QCOMPARE(runCli({"--port", testing::deviceOf(m), "talk", "5"}).status, 0);
            QVERIFY(QFile::exists(home + "/.local/share/Quillspan/history.jsonl"));
            break;
        }
        case 1:
            QCOMPARE(QString::fromStdString(files::SigningKeyPath()), home + "/.config/Quillspan/signing.key");
            QCOMPARE(runCli({"history", "key", "create"}).status, 0);
            QVERIFY(QFile::exists(home + "/.config/Quillspan/signing.key"));
            break;
        case 2:
            QCOMPARE(QString::fromStdString(shell::SettingsKeyPath()), home + "/.config/Velmar/Quillspan.ini");
            break;
        }
        QVERIFY(!QDir(work + "/relative").exists());
    }
};

QTEST_MAIN(SignedHistoryTest)
#include "test_signed_history.moc"
