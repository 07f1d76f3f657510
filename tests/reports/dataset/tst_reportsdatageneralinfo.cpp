// The general information record with its limits and nominal values: defaults, the count
// slots, copies and the durations.

#include "VtlTest.h"

#include "ReportsDataGeneralInfo.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>
#include <stdexcept>

using namespace Reports;
using namespace Vtl15;

// Covers the general information record together with the limits and nominal values it carries.
// Counts are addressed by averaging code, phase and power class, and the tests write one cell and
// then read its neighbours to show that no other cell changed. Unknown keys are treated
// differently by each table: some fall back to another slot, some throw std::out_of_range and one
// code is quietly ignored. Limits are changed by taking a copy, editing it and setting it back.
class TstReportsDataGeneralInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ReportsDataGeneralInfo info;
        QCOMPARE(info.averaging(), static_cast<unsigned char>(255));
        QCOMPARE(info.mainsType(), static_cast<unsigned char>(1));
        QCOMPARE(info.samplesCount(13, Wire_L1, standardReport), 0);
        QCOMPARE(info.frequencySamplesCount(excluded), 0);
        // Unset limits and nominal values are NaN, which keeps them apart from a real limit of 0.
        for (const auto limit :
             {ReportsDataLimits::Limit_Swells, ReportsDataLimits::Limit_Dips,
              ReportsDataLimits::Limit_Interruptions, ReportsDataLimits::Limit_ShortLong})
            QVERIFY(std::isnan(info.limits().value(limit)));
        for (const int kind : {0, 1, 2})
            QVERIFY(std::isnan(info.nominalValues().value(kind)));
        // Without a valid time range the start is shown as dashes and the duration is 0.
        QVERIFY(!info.timeRange().begin().isValid());
        QCOMPARE(info.startTimeText(0), QStringLiteral("---"));
        QCOMPARE(info.durationSeconds(), qint64(0));
    }

    void countSlots()
    {
        ReportsDataGeneralInfo info;
        info.setSamplesCount(7, 13, Wire_L3, powerUnderZero);
        // Written with the named constants and read with plain numbers, which pins Wire_L3 to 4
        // and powerUnderZero to 2. The three reads after it change one index each and must find 0.
        QCOMPARE(info.samplesCount(13, 4, 2), 7);
        QCOMPARE(info.samplesCount(13, 4, 1), 0);
        QCOMPARE(info.samplesCount(13, 2, 2), 0);
        QCOMPARE(info.samplesCount(12, 4, 2), 0);
        // A power class outside the table counts as standardReport.
        info.setSamplesCount(3, 10, Wire_L1, standardReport);
        QCOMPARE(info.samplesCount(10, Wire_L1, 9), 3);
        // An averaging code outside the table throws and changes nothing; 255 has no cell.
        QVERIFY_EXCEPTION_THROWN(info.setSamplesCount(1, 19, Wire_L1, 0), std::out_of_range);
        // Unlike code 19, code 255, the default averaging, does not throw: the count is dropped
        // and reads back as 0.
        info.setSamplesCount(5, 255, Wire_L1, standardReport);
        QCOMPARE(info.samplesCount(255, Wire_L1, standardReport), 0);
        // Excluded samples are counted per phase and power class, with no averaging code.
        info.setExcludedSamplesCount(4, Wire_None, powerOverZero);
        QCOMPARE(info.excludedSamplesCount(Wire_None, powerOverZero), 4);
    }

    // The ends of the averaging codes that have a cell, and the codes the table lacks.
    void averagingCells_data()
    {
        // In the throwing rows readBack is a filler, since the test returns before using it.
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("readBack");
        QTest::newRow("first code") << 1 << false << 11;
        QTest::newRow("last code") << 21 << false << 11;
        QTest::newRow("code 20") << 20 << false << 11;
        QTest::newRow("code 0 is not in the table") << 0 << true << 0;
        QTest::newRow("code 22 is not in the table") << 22 << true << 0;
    }
    void averagingCells()
    {
        QFETCH(int, averaging);
        QFETCH(bool, throws);
        QFETCH(int, readBack);
        ReportsDataGeneralInfo info;
        const auto code = static_cast<unsigned char>(averaging);
        if (throws) {
            // Reading an unknown code throws just as writing does, so a caller cannot probe the
            // table with samplesCount.
            QVERIFY_EXCEPTION_THROWN(info.setSamplesCount(11, code, Wire_N, powerEqualsZero),
                                     std::out_of_range);
            QVERIFY_EXCEPTION_THROWN(info.samplesCount(code, Wire_N, powerEqualsZero),
                                     std::out_of_range);
            // The calls below would throw again for this code, outside any check.
            return;
        }
        info.setSamplesCount(11, code, Wire_N, powerEqualsZero);
        QCOMPARE(info.samplesCount(code, Wire_N, powerEqualsZero), readBack);
        // Its neighbours that have cells stay empty.
        for (const int other : {1, 18, 20, 21}) {
            if (other != averaging)
                QCOMPARE(
                    info.samplesCount(static_cast<unsigned char>(other), Wire_N, powerEqualsZero),
                    0);
        }
    }

    // A limit that the slot table does not hold reads and writes the swell slot; a nominal kind
    // outside 0-2 throws.
    void limitAndNominalLookups()
    {
        ReportsDataLimits limits;
        limits.setValue(ReportsDataLimits::Limit_Swells, 110.0);
        // The value 110.0 was stored under Limit_Swells and comes back through the unknown limit
        // 7, while the interruption slot is still NaN.
        QCOMPARE(limits.value(static_cast<ReportsDataLimits::Limit>(7)), 110.0);
        QVERIFY(std::isnan(limits.value(ReportsDataLimits::Limit_Interruptions)));
        ReportsDataNominalValues nominal;
        nominal.setValue(2, 50.0);
        QCOMPARE(nominal.value(2), 50.0);
        QVERIFY(std::isnan(nominal.value(0)));
        // -1 and 3 are the first kinds beyond either end of the range.
        QVERIFY_EXCEPTION_THROWN(nominal.value(-1), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(nominal.value(3), std::out_of_range);
    }

    void copiesAreSeparate()
    {
        ReportsDataGeneralInfo first;
        ReportsDataLimits limits;
        limits.setValue(ReportsDataLimits::Limit_ShortLong, 180.0);
        first.setLimits(limits);
        // Setting the limits as a whole carries the unset ones along, so the dips limit remains
        // NaN.
        QCOMPARE(first.limits().value(ReportsDataLimits::Limit_ShortLong), 180.0);
        QVERIFY(std::isnan(first.limits().value(ReportsDataLimits::Limit_Dips)));

        ReportsDataGeneralInfo second;
        second = first;
        // Editing this local copy does not touch the record; only setLimits puts the 60.0 into
        // second.
        ReportsDataLimits changed = second.limits();
        changed.setValue(ReportsDataLimits::Limit_ShortLong, 60.0);
        second.setLimits(changed);
        // After the assignment the two records share no limits: first keeps 180.0 while second has
        // 60.0.
        QCOMPARE(first.limits().value(ReportsDataLimits::Limit_ShortLong), 180.0);
        QCOMPARE(second.limits().value(ReportsDataLimits::Limit_ShortLong), 60.0);

        ReportsDataNominalValues nominal;
        // The setter checks the kind as the getter does, so a bad kind cannot be written either.
        QVERIFY_EXCEPTION_THROWN(nominal.setValue(3, 230.0), std::out_of_range);
    }

    void durations()
    {
        ReportsDataGeneralInfo info;
        info.setTimeRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromDate(2021, 3, 1),
                                                Vtl15CmtDateTime::fromDate(2021, 3, 8)));
        // Seven days of 86400 seconds make 604800.
        QCOMPARE(info.durationSeconds(), qint64(604800));
        // The shift moves the shown times only.
        const QString start = info.startTimeText(0);
        // The factor is qint64 from the start because the product, 3600000000000, does not fit
        // into 32 bits.
        info.setTimeShift(qint64(3600) * 1000000000);
        QVERIFY(info.startTimeText(0) != start);
        QCOMPARE(info.durationSeconds(), qint64(604800));
        // An unknown text format gives an empty string, not the dashes used for an invalid start.
        QVERIFY(info.startTimeText(99).isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataGeneralInfo)
#include "tst_reportsdatageneralinfo.moc"
