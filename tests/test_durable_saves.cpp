// SPDX-License-Identifier: MIT
// What a save or a record reported done outlasts a power cut: the history's
// record is synced, and a file renamed into place has its folder synced
// after the rename.  fsync is watched by standing in for it here (the core
// is linked statically, so its calls come to this one).
#include "editor/SettingsArray.h"
#include "files/ChangeHistory.h"
#include "files/SettingsFileIO.h"
#include "files/window/Report.h"
#include "shell/SettingsStore.h"
#include "shell/window/WindowState.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::mutex syncedMutex;
std::vector<std::string> syncedPaths;

std::vector<std::string> takeSynced()
{
    const std::lock_guard lock(syncedMutex);
    return std::exchange(syncedPaths, {});
}

std::string canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath().toStdString();
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    char target[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    if (n > 0) {
        const std::lock_guard lock(syncedMutex);
        syncedPaths.emplace_back(target, size_t(n));
    }
    return real(fd);
}

class DurableSavesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString folder(const char *name)
    {
        QDir(dir_.path()).mkpath(name);
        return dir_.filePath(name);
    }

private slots:
    // Each save, and what must have been synced once it returns.
    void syncedBeforeReportedDone_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("synced"); // relative to the folder; "." is the folder
        QTest::newRow("history record") << 0 << "history"
                                        << "history.jsonl";
        QTest::newRow("configuration file") << 1 << "qsf"
                                            << ".";
        QTest::newRow("program setting") << 2 << "settings"
                                         << ".";
        QTest::newRow("window state") << 3 << "window"
                                      << ".";
        QTest::newRow("report") << 4 << "report"
                                << ".";
    }
    void syncedBeforeReportedDone()
    {
        QFETCH(int, save);
        QFETCH(QString, folder);
        QFETCH(QString, synced);
        const QString where = this->folder(qPrintable(folder));
        qputenv("QUILLSPAN_SETTINGS", QDir(where).filePath("Quillspan.ini").toUtf8());
        takeSynced();
        switch (save) {
        case 0:
            QVERIFY(files::AppendChangeRecord(files::RecordFor(files::kFactoryReset, "/dev/ttyS0", 6.5f, {"DEF"}, "ok"),
                                              QDir(where).filePath("history.jsonl").toStdString()));
            break;
        case 1:
            QVERIFY(files::WriteSettingsFile(QDir(where).filePath("a.qsf").toStdString(), editor::SettingsArray{}));
            break;
        case 2: QVERIFY(shell::WriteStoredValue("COM", 3) == shell::StoreResult::Ok); break;
        case 3: shell::window::RememberFolderOf(dir_.filePath("a.qsf").toStdString()); break;
        case 4: QVERIFY(files::window::WriteReportPdf(QDir(where).filePath("r.pdf").toStdString(), {})); break;
        }
        const std::vector<std::string> done = takeSynced();
        const std::string wanted = canonical(QDir(where).filePath(synced));
        QVERIFY2(std::find(done.begin(), done.end(), wanted) != done.end(), wanted.c_str());
    }

    // A report that does not fit on the disk is refused, and the one saved
    // there before stays as it was.
    void reportOnAFullDiskRefused()
    {
        const QString where = folder("full");
        testing::SmallDisk disk(where);
        QVERIFY2(disk.why().isEmpty(), qPrintable(disk.why()));
        const QString report = QDir(where).filePath("r.pdf");
        QVERIFY(files::window::WriteReportPdf(report.toStdString(), {}));
        QFile first(report);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray before = first.readAll();
        first.close();

        QVERIFY2(disk.fill(), qPrintable(disk.why()));

        QVERIFY(!files::window::WriteReportPdf(report.toStdString(), {}));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), before);
        QCOMPARE(QDir(where).entryList(QDir::Files | QDir::Hidden).size(), 2); // no half-written file beside it
    }
};

QTEST_MAIN(DurableSavesTest)
#include "test_durable_saves.moc"
