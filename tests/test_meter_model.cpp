// SPDX-License-Identifier: MIT
// The meter model: who is told of what, and what it holds after each change.
#include "device/MeterModel.h"

#include <QtTest>

#include <vector>

using device::MeterModel;
using Change = device::MeterModel::Change;

class MeterModelTest : public QObject {
    Q_OBJECT

private slots:
    // Each change reaches every observer, in the order they were added, as
    // it happens; edits of the page's settings reach nobody.
    void observersAreToldOfEachChange()
    {
        MeterModel model;
        std::vector<std::pair<int, Change>> told;
        model.AddObserver([&](Change c) { told.emplace_back(1, c); });
        model.AddObserver([&](Change c) { told.emplace_back(2, c); });

        model.EditSettings([](editor::DeviceSettings &s) { s.decimalPoint = 2; });
        model.SetArray({});
        QVERIFY(told.empty());

        model.Forget(device::kSincePortChanged);
        QCOMPARE(told, (std::vector<std::pair<int, Change>>{{1, Change::Known}, {2, Change::Known}}));

        told.clear();
        model.Settle();
        QCOMPARE(told, (std::vector<std::pair<int, Change>>{{1, Change::Settled}, {2, Change::Settled}}));

        // A read onto the page: first what the meter holds, then the summary.
        told.clear();
        model.Remember(model.Settings(), true);
        QCOMPARE(told, (std::vector<std::pair<int, Change>>{
                           {1, Change::Known}, {2, Change::Known}, {1, Change::Settled}, {2, Change::Settled}}));

        // Settings compared, not shown: what the meter holds is known, the
        // page and the summary stay as they were.
        told.clear();
        model.Remember({}, false);
        QCOMPARE(told, (std::vector<std::pair<int, Change>>{{1, Change::Known}, {2, Change::Known}}));
    }

    // An observer sees the model as the change left it.
    void observersSeeTheNewState()
    {
        MeterModel model;
        editor::DeviceSettings read;
        read.decimalPoint = 3;
        read.alarmHigh = 150.5f;
        struct Seen {
            bool known = false, pageIsMeters = false;
            editor::SettingsArray array{};
        };
        std::vector<Seen> seen;
        model.AddObserver([&](Change) { seen.push_back({model.Known().known, model.PageIsMeters(), model.Array()}); });

        model.Remember(read, true);
        QCOMPARE(seen.size(), size_t(2));
        QVERIFY(seen[0].known && seen[0].pageIsMeters);
        QCOMPARE(seen[1].array, editor::SettingsToArray(read));
        QCOMPARE(model.Settings().decimalPoint, 3);
        QCOMPARE(model.Known().settings.alarmHigh, 150.5f);
    }

    // The page stops being the meter's when the port changes or the program
    // starts, not when a change was left half done.
    void pageIsMetersUntilThePortChanges_data()
    {
        QTest::addColumn<QString>("because");
        QTest::addColumn<bool>("stillMeters");
        QTest::newRow("incomplete change") << QString(device::kSinceIncompleteChange) << true;
        QTest::newRow("port changed") << QString(device::kSincePortChanged) << false;
        QTest::newRow("start-up") << QString(device::kSinceStartUp) << false;
    }
    void pageIsMetersUntilThePortChanges()
    {
        QFETCH(QString, because);
        QFETCH(bool, stillMeters);
        MeterModel model;
        QVERIFY(!model.PageIsMeters());
        model.Remember({}, false);
        QVERIFY(!model.PageIsMeters()); // compared only: the page is not the meter's
        model.Remember({}, true);
        QVERIFY(model.PageIsMeters());
        model.Forget(because.toStdString());
        QCOMPARE(model.PageIsMeters(), stillMeters);
        QVERIFY(!model.Known().known);
        QCOMPARE(QString::fromStdString(model.Known().unknownBecause), because);
    }
};

QTEST_MAIN(MeterModelTest)
#include "test_meter_model.moc"
