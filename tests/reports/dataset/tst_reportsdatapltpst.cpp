// The flicker record: the phase rule of its values, the verdicts and the fresh state.

#include "VtlTest.h"

#include "ReportsDataPltPst.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;
using namespace Vtl15;

namespace {

// Tests a flicker record whose values are addressed by value type, phase and power class. The
// required share under Time belongs to no phase, while the measured values need one; a call that
// breaks this rule gets one of the two warnings here and has no effect on the stored values.
// Verdicts compare an extreme with the tolerance, or a share with the Time value, so those are set
// first.
const char kTimeNeedsNoPhase[] =
    "for \"ReportsValueType::Time\", enum Phase must be \"Phase_Undefined\"";
const char kNoPhaseOnlyForTime[] =
    "\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"";

} // namespace

class TstReportsDataPltPst : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord()
    {
        const ReportsDataPltPst record;
        for (const int phase : {Wire_None, Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            // All five power classes have their own cells here, excluded among them.
            for (const int powerClass : {0, 1, 2, 3, 4}) {
                QCOMPARE(record.status(phase, powerClass), 0);
                QCOMPARE(record.flaggedCount(phase, powerClass), 0);
                QVERIFY(record.isChannelEnabled(phase, powerClass));
            }
        }
        QVERIFY(std::isnan(record.value(Maximum, Wire_L1, standardReport)));
        // The default tolerance has an upper limit of 100.0, also for excluded.
        QCOMPARE(record.tolerance(excluded).upper(), 100.0);
    }

    void phaseRule()
    {
        ReportsDataPltPst record;
        record.setValue(0.8, Maximum, Wire_L2, standardReport);
        QCOMPARE(record.value(Maximum, Wire_L2, standardReport), 0.8);
        QTest::ignoreMessage(QtWarningMsg, kNoPhaseOnlyForTime);
        QVERIFY(std::isnan(record.value(Maximum, Wire_None, standardReport)));
        // One registration covers one warning, so the refused write and the refused read each need
        // their own.
        QTest::ignoreMessage(QtWarningMsg, kTimeNeedsNoPhase);
        record.setValue(95.0, Time, Wire_L1, standardReport);
        QTest::ignoreMessage(QtWarningMsg, kTimeNeedsNoPhase);
        QVERIFY(std::isnan(record.value(Time, Wire_L1, standardReport)));
        // A power class outside the table is standardReport.
        QCOMPARE(record.value(Maximum, Wire_L2, 7), 0.8);
    }

    void verdicts()
    {
        ReportsDataPltPst record;
        record.setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0), powerOverZero);
        record.setValue(1.0, Maximum, Wire_L1, powerOverZero);
        record.setValue(1.01, Maximum, Wire_L2, powerOverZero);
        // The limit itself still passes: 1.0 is compliant and 1.01 is not.
        QVERIFY(record.isCompliant(Maximum, Wire_L1, powerOverZero));
        QVERIFY(!record.isCompliant(Maximum, Wire_L2, powerOverZero));
        QVERIFY(!record.isCompliant(Maximum, Wire_L3, powerOverZero)); // NaN
        // L2 alone causes this failure. L3 has no value and fails when asked singly, but the
        // combined verdict skips it.
        QVERIFY(!record.isCompliantAll(Maximum, {Wire_L1, Wire_L2, Wire_L3}, powerOverZero));
        // A failing phase whose channel is off, or a phase without value, does not count.
        record.setChannelEnabled(false, Wire_L2, powerOverZero);
        QVERIFY(record.isCompliantAll(Maximum, {Wire_L1, Wire_L2, Wire_L3}, powerOverZero));

        // The required 95.0 is stored without a phase and applies to each phase: 94.9 on L1 fails,
        // 95.0 on L2 passes.
        record.setValue(95.0, Time, Wire_None, standardReport);
        record.setValue(94.9, InTolerance, Wire_L1, standardReport);
        record.setValue(95.0, InTolerance, Wire_L2, standardReport);
        QVERIFY(!record.isCompliant(InTolerance, Wire_L1, standardReport));
        QVERIFY(record.isCompliant(InTolerance, Wire_L2, standardReport));
        // The verdict for Time holds for a phase too, although reading a Time value with a phase
        // is refused.
        QVERIFY(record.isCompliant(Time, Wire_L1, standardReport));
        // Minimum has no verdict in this record, so the answer is a warning and false.
        QTest::ignoreMessage(QtWarningMsg, "invalid value type");
        QVERIFY(!record.isCompliant(Minimum, Wire_L1, standardReport));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataPltPst)
#include "tst_reportsdatapltpst.moc"
