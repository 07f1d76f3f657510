// The voltage records: the phase rule and shared slot of the total, the verdicts against the
// tolerance range and the required checks, and the percentile record.

#include "VtlTest.h"

#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;
using namespace Vtl15;

// Stores voltages under an index, a kind, a wire and a power state, then asks for verdicts on one
// cell and on several phases together. The tolerance range judges the minimum and maximum, and the
// Time cell holds the share that InTolerance must reach. The percentile record works alike, with a
// threshold per percentile in place of a range. In both, the verdict over several phases passes
// until a check is marked as required, while the verdict on a single cell does not wait for that.
class TstReportsDataVoltage : public QObject
{
    Q_OBJECT

private slots:
    void phaseRule()
    {
        ReportsDataVoltage record;
        record.setValue(95.0, 0, Time, Wire_None, standardReport);
        QCOMPARE(record.value(0, Time, Wire_None, standardReport), 95.0);
        QTest::ignoreMessage(
            QtWarningMsg, "for \"ReportsValueType::Time\", enum Phase must be \"Phase_Undefined\"");
        QVERIFY(std::isnan(record.value(0, Time, Wire_L1, standardReport)));
        QTest::ignoreMessage(
            QtWarningMsg, "\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"");
        // Refused, because a maximum needs a phase. Reading L1 afterwards shows that the 240.0 did
        // not slip into the slot L1 shares with the total.
        record.setValue(240.0, 0, Maximum, Wire_None, standardReport);
        QVERIFY(std::isnan(record.value(0, Maximum, Wire_L1, standardReport)));
        // L1 and the total share their slot: the required share is L1's Time cell.
        record.setValue(96.0, 0, InTolerance, Wire_L1, standardReport);
        QVERIFY(std::isnan(record.value(0, InTolerance, Wire_L2, standardReport)));
        // The answer is still true although the share and the required share of index 0 are set,
        // so neither counts as data here.
        QVERIFY(record.hasNoData(0, Wire_L1, standardReport));
        QVERIFY(record.isChannelEnabled(3, Wire_L3, excluded));
        QVERIFY(!record.isCheckRequired(0, standardReport));
    }

    void compliance_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("compliant");
        // The range is 207 to 253 with both ends allowed: 206 fails as a minimum and 207 passes,
        // 253 passes as a maximum and 253.5 fails.
        QTest::newRow("minimum below") << int(Minimum) << 206.0 << false;
        QTest::newRow("minimum at the range") << int(Minimum) << 207.0 << true;
        QTest::newRow("maximum at the range") << int(Maximum) << 253.0 << true;
        QTest::newRow("maximum above") << int(Maximum) << 253.5 << false;
        QTest::newRow("maximum NaN") << int(Maximum) << qQNaN() << false;
        // The share is measured against the 95.0 stored as Time, and reaching it exactly is
        // enough.
        QTest::newRow("share reaches") << int(InTolerance) << 95.0 << true;
        QTest::newRow("share below") << int(InTolerance) << 94.0 << false;
    }
    void compliance()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(bool, compliant);
        ReportsDataVoltage record;
        record.setTolerance(1, CommonRepresentations::ToleranceRange(207.0, 253.0), powerOverZero);
        record.setValue(95.0, 1, Time, Wire_None, powerOverZero);
        record.setValue(value, 1, kind, Wire_L2, powerOverZero);
        QCOMPARE(record.isCompliant(1, kind, Wire_L2, powerOverZero), compliant);
        // Time is the requirement and not a measured result, so it complies in every row; the
        // unknown kind -1 never does.
        QVERIFY(record.isCompliant(1, Time, Wire_L2, powerOverZero));
        QVERIFY(!record.isCompliant(1, -1, Wire_L2, powerOverZero));

        // A failing phase counts only while its check is required.
        const QList<int> phases{Wire_L1, Wire_L2, Wire_L3};
        QVERIFY(record.isCompliantAll(1, kind, phases, powerOverZero));
        record.setCheckRequired(true, 1, powerOverZero);
        // L1 and L3 hold no value and must not fail the whole. For the same reason a NaN on L2
        // passes here although its own verdict is false, whereas a minimum of 206 fails both.
        QCOMPARE(record.isCompliantAll(1, kind, phases, powerOverZero),
                 compliant || std::isnan(value));
    }

    void percentile()
    {
        ReportsDataVoltagePercentile record;
        QVERIFY(std::isnan(record.threshold(ReportsDataVoltagePercentile::Percent99)));
        record.setThreshold(ReportsDataVoltagePercentile::Percent99, 253.0);
        record.setThreshold(ReportsDataVoltagePercentile::Percent1, 207.0);
        // Percent99 is held to an upper limit and Percent1 to a lower one: 254 over 253 fails, 210
        // over 207 passes.
        record.setValue(ReportsDataVoltagePercentile::Percent99, Wire_L2, 254.0);
        record.setValue(ReportsDataVoltagePercentile::Percent1, Wire_L1, 210.0);
        QVERIFY(!record.isCompliant(ReportsDataVoltagePercentile::Percent99, Wire_L2));
        QVERIFY(record.isCompliant(ReportsDataVoltagePercentile::Percent1, Wire_L1));
        // Nothing was set for Percent0, and an empty cell complies, unlike the NaN maximum in the
        // voltage record.
        QVERIFY(record.isCompliant(ReportsDataVoltagePercentile::Percent0, Wire_L2));
        // N reads the L1 slot.
        QCOMPARE(record.value(ReportsDataVoltagePercentile::Percent1, Wire_N), 210.0);

        const QList<int> phases{Wire_L1, Wire_L2, Wire_L3};
        const QList<int> kinds{ReportsDataVoltagePercentile::Percent1,
                               ReportsDataVoltagePercentile::Percent99};
        QVERIFY(record.isCompliantAll(phases, kinds));
        record.setCheckRequired(true);
        QVERIFY(!record.isCompliantAll(phases, kinds));
        // Leaving out Percent99 removes the one failing cell, and the unset Percent1 cells of L2
        // and L3 do not count against the result.
        QVERIFY(record.isCompliantAll(phases, {ReportsDataVoltagePercentile::Percent1}));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataVoltage)
#include "tst_reportsdatavoltage.moc"
