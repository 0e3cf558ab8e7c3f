// SPDX-License-Identifier: MIT
// The command line's table of commands against what is written apart from
// it: the usage --help prints and the bash completion.  And each row's
// words, parsed, come back to that row.
#include "cli/Arguments.h"
#include "cli/CommandTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>

using namespace cli;

class TestCliTable : public QObject {
    Q_OBJECT

    static QString usage() { return QString::fromStdString(UsageText()); }

    // Words that parse as the row: its synopsis without what is optional,
    // with a number for SECONDS, `more` words after, and a meter where it
    // takes one (doctor's PORT may be either).
    static QStringList argumentsFor(const Command &row, qsizetype more = 0)
    {
        QString words = QString(row.synopsis).remove(QRegularExpression(" \\[[^]]*\\]"));
        words.replace("SECONDS", "5");
        QStringList args = words.split(' ');
        for (qsizetype i = 0; i < more; ++i)
            args.insert(row.words().size(), "WORD");
        args.prepend("quillspan-cli");
        if (row.takes("port") && !QString(row.synopsis).contains("PORT"))
            args << "--port"
                 << "/dev/ttyS0";
        return args;
    }

    // How many words the synopsis gives after the name, options left out.
    static qsizetype wordsAfterName(const Command &row)
    {
        return argumentsFor(row).mid(1).filter(QRegularExpression("^[^-/]")).size() - row.words().size();
    }

private slots:
    // Each synopsis begins an entry of the usage ("  read [-o FILE.qsf]  ...",
    // or "| reference remove ID"), and every entry names a row.
    void usageHasEveryRow()
    {
        const QString text = usage();
        for (const Command &row : Commands()) {
            const QRegularExpression entry("(\\n  |\\| )" + QRegularExpression::escape(row.synopsis) + "[ \\n]");
            QVERIFY2(text.contains(entry), row.name);
        }
        // An entry runs on to the next; every option it names is its row's.
        int entries = 0;
        const qsizetype commands = text.indexOf("Commands:\n"), options = text.indexOf("\nOptions:\n");
        const qsizetype calibration = text.indexOf("Calibration:\n");
        QVERIFY(commands >= 0 && options > commands && calibration > options);
        const QString sections = text.mid(commands, options - commands) + text.mid(calibration);
        const Command *row = nullptr;
        for (const QString &line : sections.split('\n')) {
            if (line.startsWith("  ") && !line[2].isSpace()) {
                row = FindCommand(line.split(' ', Qt::SkipEmptyParts));
                QVERIFY2(row, qPrintable(line));
                entries += 1 + int(line.count(" | ")); // "reference list | reference remove ID": two rows
            }
            const QRegularExpression option("--([a-z][a-z-]*)");
            for (auto it = option.globalMatch(line); row && it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(row->takes(name), qPrintable(QString(row->name) + " --" + name));
            }
        }
        QVERIFY(entries >= int(Commands().size()));
    }

    // The meter set's rows parse back to themselves; a calibration row's
    // words find it, and it has its check and its run.
    void wordsReachTheirRow()
    {
        QSet<QString> names;
        for (const Command &row : Commands()) {
            QVERIFY2(!names.contains(row.name), row.name);
            names << row.name;
            const QStringList args = argumentsFor(row);
            // The synopsis gives the words it takes at least (a row whose
            // run counts them may take more than it shows).
            if (row.most < 0)
                QVERIFY2(wordsAfterName(row) >= row.least, row.name);
            else
                QVERIFY2(wordsAfterName(row) == row.least, row.name);
            if (row.arguments == ArgumentSet::Calibration) {
                QCOMPARE(FindCommand(args.mid(1)), &row);
                QVERIFY2(row.checkCalibration && row.runCalibration && !row.parse && !row.run, row.name);
                continue;
            }
            Options o;
            Message error;
            QVERIFY2(ParseArguments(args, &o, &error) == kOk,
                     qPrintable(args.join(' ') + ": " + error.english.c_str()));
            QCOMPARE(o.command, &row);
            QVERIFY2(row.run && row.parse && !row.runCalibration, row.name);
            // As many words as it takes at most, and one more.
            if (row.most < 0)
                continue;
            Options most, beyond;
            const qsizetype room = row.most - row.least;
            QVERIFY2(ParseArguments(argumentsFor(row, room), &most, &error) == kOk, row.name);
            QVERIFY2(ParseArguments(argumentsFor(row, room + 1), &beyond, &error) == kBadInput, row.name);
        }
        // Each meter operation has one row, the one MeterCommand gives.
        for (MeterOperation op : {MeterOperation::Detect, MeterOperation::Read, MeterOperation::Write,
                                  MeterOperation::Diff, MeterOperation::Talk, MeterOperation::Defaults}) {
            const Command &row = MeterCommand(op);
            QCOMPARE(row.meter, op);
            QCOMPARE(
                std::count_if(Commands().begin(), Commands().end(), [&](const Command &c) { return c.meter == op; }),
                1);
        }
    }

    // The completion offers the first words of the table and, after each
    // word a row goes on from, the words that can follow it.
    void completionOffersEveryCommand()
    {
        QFile file(QUILLSPAN_COMPLETION);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString script = QString::fromUtf8(file.readAll());
        const auto wordsOf = [](const QString &list) {
            const QStringList words = list.simplified().split(' ');
            return QSet<QString>(words.begin(), words.end());
        };
        std::map<QString, QSet<QString>> next; // "" -> first words; a word -> the words after it
        for (const Command &row : Commands()) {
            const QStringList words = row.words();
            next[""] << words[0];
            for (qsizetype i = 1; i < words.size(); ++i)
                next[words[i - 1]] << words[i];
        }
        const QRegularExpression top("-z \\$command \\]\\]; then\\s+COMPREPLY=\\(\\$\\(compgen -W '([^']*)'");
        const auto first = top.match(script);
        QVERIFY(first.hasMatch());
        QCOMPARE(wordsOf(first.captured(1)), next[""]);
        for (const auto &[word, after] : next) {
            if (word.isEmpty())
                continue;
            const QRegularExpression item("\\n\\s+" + word + "\\)\\s+COMPREPLY=\\(\\$\\(compgen -W '([^']*)'");
            const auto found = item.match(script);
            QVERIFY2(found.hasMatch(), qPrintable(word));
            QCOMPARE(wordsOf(found.captured(1)), after);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliTable)
#include "test_cli_table.moc"
