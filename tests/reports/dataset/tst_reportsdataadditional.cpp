// The voltage-event information record: its fresh tables, the refused keys, and the
// classification of swells, dips and interruptions by the classes the norm gives.

#include "VtlTest.h"

#include "NormData.h"
#include "ReportsDataAdditional.h"
#include "ReportsValueKeys.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using namespace Vtl15;
using Interval = ReportsDataAdditional::Interval;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

Norms::NormData normWith(Norms::NormParameters::Type type)
{
    Norms::NormData norm = Norms::NormData::empty();
    norm.availability().setAvailable(type, true);
    return norm;
}

} // namespace

class TstReportsDataAdditional : public QObject
{
    Q_OBJECT

private slots:
    void freshTables()
    {
        ReportsDataAdditional record(Norms::NormData::empty());
        for (const int kind : {0, 1, 2, 3, 4, 5}) {
            for (const int phase : {Wire_L1, Wire_L2, Wire_L3, Wire_None}) {
                QVERIFY(std::isnan(record.value(kind, 1, phase, excluded)));
                QCOMPARE(record.count(kind, phase, powerOverZero), 0);
                QVERIFY(record.isChannelEvaluated(phase, powerOverZero));
            }
        }
        record.setFirstValue(3, Wire_L2, powerUnderZero, 1.5);
        record.setSecondValue(3, Wire_L2, powerUnderZero, 2.5);
        record.setCount(3, Wire_L2, powerUnderZero, 4);
        QCOMPARE(record.value(3, 0, Wire_L2, powerUnderZero), 1.5);
        QCOMPARE(record.value(3, 1, Wire_L2, powerUnderZero), 2.5);
        QCOMPARE(record.count(3, Wire_L2, powerUnderZero), 4);
        // A kind the table does not hold reads slot 0 without a message.
        record.setCount(0, Wire_L1, standardReport, 2);
        QCOMPARE(record.count(7, Wire_L1, standardReport), 2);
        record.setChannelEvaluated(false, Wire_L3, standardReport);
        QVERIFY(!record.isChannelEvaluated(Wire_L3, standardReport));
        QVERIFY(!record.isChannelEvaluated(Wire_N, standardReport));
    }

    void swellsAndDips()
    {
        ReportsDataAdditional record(Norms::NormData::empty());
        QVERIFY(record.addEvent(1, powerOverZero, 85.0, 0.15));
        QVERIFY(!record.addEvent(1, powerOverZero, 90.0, 0.15));
        QCOMPARE(record.eventCount(1, powerOverZero, Interval(80.0, 90.0, true, false),
                                   Interval(0.01, 0.2, true, true)),
                 1);
        QVERIFY(record.addEvent(0, standardReport, 120.0, 0.5));
        QVERIFY(!record.addEvent(0, standardReport, 110.0, 0.5));
        QCOMPARE(record.eventCount(0, standardReport, Interval(120.0, kInfinity, true, false),
                                   Interval(0.01, 0.5, false, true)),
                 1);
        QCOMPARE(record.eventTotal(0, standardReport), 1);
        QCOMPARE(record.eventTotal(1, powerUnderZero), 0);
        // Without the listed checks and interruption types no interruption is ever counted.
        QVERIFY(!record.addEvent(4, standardReport, 1.0, 10.0));
        QCOMPARE(record.eventTotal(4, standardReport), 0);
        QCOMPARE(record.intervalKeys().size(), 10);
    }

    void interruptionClasses()
    {
        Norms::NormData percentile = normWith(Norms::NormParameters::VoltagePercentile);
        percentile.events().setInterruptionThreshold(180.0);
        ReportsDataAdditional shortLong(percentile);
        QCOMPARE(shortLong.durationIntervals(4, excluded).size(), 2);
        QVERIFY(shortLong.addEvent(4, excluded, 1.0, 180.0));
        QVERIFY(shortLong.addEvent(4, excluded, 1.0, 181.0));
        QCOMPARE(shortLong.eventCount(4, excluded, Interval(-kInfinity, 5.0, false, false),
                                      Interval(0.0, 180.0, false, true)),
                 1);

        Norms::NormData typed = normWith(Norms::NormParameters::VoltageInterruptionsTypeDuration);
        for (const int type : {0, 1, 2, 3})
            QVERIFY(typed.events().setInterruptionTypeDuration(type, 10.0 * (type + 1)));
        ReportsDataAdditional classes(typed);
        const QList<Interval> durations = classes.durationIntervals(4, powerEqualsZero);
        QCOMPARE(durations.size(), 5);
        QCOMPARE(durations.first(), Interval(0.0, 10.0, true, false));
        QCOMPARE(durations.last(), Interval(40.0, kInfinity, true, false));
        QVERIFY(classes.addEvent(4, powerEqualsZero, 0.0, 40.0));
        QCOMPARE(classes.eventTotal(4, powerEqualsZero), 1);
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataAdditional)
#include "tst_reportsdataadditional.moc"
