// SPDX-License-Identifier: MIT
// Ports the command line cannot use, named on its command line: what it
// says and with which exit status.
#include "support/CliProcess.h"

#include <QtTest>

class CliPortErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void portNames_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        // Refused with the arguments: nothing is touched.
        QTest::newRow("an unknown scheme")
            << "tcp://127.0.0.1:4001" << 2
            << "--port tcp://127.0.0.1:4001: unknown scheme tcp://: the known ones are rfc2217:// and socket://";
        QTest::newRow("a file") << "/etc/passwd" << 4 << "/etc/passwd is not a serial device";
    }
    void portNames()
    {
        QFETCH(QString, port);
        QFETCH(int, status);
        QFETCH(QString, words);
        const testing::CliResult r = testing::runCli({"--port", port, "detect"});
        QCOMPARE(r.status, status);
        QVERIFY2((r.out + r.err).contains(words), qPrintable(r.out + r.err));
        QVERIFY(!(r.out + r.err).contains("does not exist"));
        QVERIFY(!(r.out + r.err).contains("Unknown serial port error"));
    }
};

QTEST_GUILESS_MAIN(CliPortErrorsTest)
#include "test_cli_port_errors.moc"
