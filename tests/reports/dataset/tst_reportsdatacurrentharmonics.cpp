// The current harmonics record: the checks of its value tables, the verdicts, the minimum over
// the harmonics, the day flags and the choice of the TDD limit.

#include "VtlTest.h"

#include "ReportsDataCurrentHarmonics.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using namespace Vtl15;

class TstReportsDataCurrentHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void valueTables()
    {
        ReportsDataCurrentHarmonics record;
        QVERIFY(std::isnan(record.harmonicValue(Maximum, 4, Wire_L1, 0, standardReport, 0)));
        QTest::ignoreMessage(
            QtWarningMsg, "for \"ReportsValueType::Time\", enum Phase must be \"Phase_Undefined\"");
        QVERIFY(std::isnan(record.harmonicValue(Time, 4, Wire_L1, 0, standardReport, 0)));
        QTest::ignoreMessage(
            QtWarningMsg, "\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"");
        QVERIFY(std::isnan(record.harmonicValue(Maximum, 4, Wire_None, 0, standardReport, 0)));
        // Minimum shares the InTolerance slot; a check kind above 5 the slot of 5.
        record.setHarmonicValue(98.0, Minimum, 4, Wire_L2, 9, powerOverZero, 3);
        QCOMPARE(record.harmonicValue(InTolerance, 4, Wire_L2, 5, powerOverZero, 3), 98.0);
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        record.setHarmonicValue(1.0, Maximum, 50, Wire_L2, 0, powerOverZero, 3);
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        QVERIFY(std::isnan(record.tddValue(Maximum, Wire_L1, 365)));
        record.setTddValue(4.5, Maximum, Wire_L3, 2);
        QCOMPARE(record.tddValue(Maximum, Wire_L3, 2), 4.5);
        QTest::ignoreMessage(QtWarningMsg, "current harmonics index out of range");
        QCOMPARE(record.harmonicRange(50, 0).upper(), 100.0);
    }

    void verdicts()
    {
        ReportsDataCurrentHarmonics record;
        record.setHarmonicRange(2, CommonRepresentations::ToleranceRange(0.0, 4.0), 0);
        record.setHarmonicValue(4.5, Maximum, 2, Wire_L1, 0, standardReport, 0);
        QVERIFY(!record.isHarmonicValid(Maximum, 2, Wire_L1, 0, standardReport, 0));
        QVERIFY(
            !record.allHarmonicsValid(0, Maximum, {Wire_L1, Wire_L2}, standardReport, 0, 1, 10));
        QVERIFY(record.allHarmonicsValid(0, Maximum, {Wire_L1}, standardReport, 0, 3, 10));
        record.setPhaseEvaluated(false, Wire_L1, standardReport);
        QVERIFY(record.allHarmonicsValid(0, Maximum, {Wire_L1}, standardReport, 0, 1, 10));

        record.setTddValue(95.0, Time, Wire_None, 0);
        record.setTddValue(94.0, InTolerance, Wire_L2, 6);
        QVERIFY(!record.isTddValid(InTolerance, Wire_L2, 6));
        QVERIFY(!record.allTddValid(InTolerance, {Wire_L2}, standardReport, 6));
        QTest::ignoreMessage(QtWarningMsg, "invalid value type");
        QVERIFY(!record.isTddValid(7, Wire_L2, 6));
    }

    void minimumHarmonicValue()
    {
        ReportsDataCurrentHarmonics record;
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0),
                 std::numeric_limits<double>::max());
        record.setHarmonicValue(3.0, Maximum, 5, Wire_L1, 0, standardReport, 0);
        record.setHarmonicValue(2.0, Maximum, 20, Wire_L1, 0, standardReport, 0);
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0), 2.0);
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 10, 0, standardReport, 0), 3.0);
        // With the skip flag, a harmonic without an upper limit is left out.
        record.setSkipHarmonicsWithoutLimit(true);
        record.setHarmonicRange(20, CommonRepresentations::ToleranceRange(0.0, 0.0), 0);
        QVERIFY(record.isHarmonicExcluded(20));
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0), 3.0);
        QTest::ignoreMessage(QtWarningMsg, "Invalis value type");
        QVERIFY(std::isnan(record.minimumHarmonicValue(Minimum, Wire_L1, 0, 0, standardReport, 0)));
    }

    void dayFlagsAndTddLimit()
    {
        ReportsDataCurrentHarmonics record;
        QVERIFY(record.harmonicDayFlag(Wire_L1, 0, 364));
        record.setTddDayFlag(false, Wire_L2, 1, 10);
        QVERIFY(!record.tddDayFlag(Wire_L2, 1, 10));
        QVERIFY(record.tddDayFlag(Wire_L2, 0, 10));
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        QVERIFY(record.harmonicDayFlag(Wire_L1, 0, 365));

        using CommonRepresentations::DoubleInterval;
        record.setTddClasses({{0, DoubleInterval(0.0, 20.0, true, false)},
                              {1, DoubleInterval(20.0, 50.0, true, false)}});
        record.setTddLimits({{0, 5.0}});
        record.selectTddLimit(10.0);
        QCOMPARE(record.tddLimit(), 5.0);
        record.selectTddLimit(30.0);
        QCOMPARE(record.tddLimit(), 0.0);
        record.setTddLimit(8.0);
        record.selectTddLimit(70.0);
        QCOMPARE(record.tddLimit(), 8.0);
        QVERIFY(std::isnan(record.harmonicLimitFirst(2)));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataCurrentHarmonics)
#include "tst_reportsdatacurrentharmonics.moc"
