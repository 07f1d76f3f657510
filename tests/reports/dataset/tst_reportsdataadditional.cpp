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

// Stands for the open end of a class without a limit, upwards for voltages and durations and
// downwards for the voltage of an interruption.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Starts from the empty norm and switches on a single check, so that a test sees the effect of
// that check alone.
Norms::NormData normWith(Norms::NormParameters::Type type)
{
    Norms::NormData norm = Norms::NormData::empty();
    norm.availability().setAvailable(type, true);
    return norm;
}

} // namespace

// Covers the two halves of the record: plain tables of values, counts and channel flags, and an
// event table filled through addEvent. The record is built from a norm, and the checks and
// thresholds set there decide which interruption classes exist; swells and dips are classified
// even with the empty norm. addEvent looks for the class that holds both voltage and duration,
// counts the event there and returns false when there is none. eventCount reads one class, and
// eventTotal sums up an event code within a power class.
class TstReportsDataAdditional : public QObject
{
    Q_OBJECT

private slots:
    void freshTables()
    {
        ReportsDataAdditional record(Norms::NormData::empty());
        for (const int kind : {0, 1, 2, 3, 4, 5}) {
            for (const int phase : {Wire_L1, Wire_L2, Wire_L3, Wire_None}) {
                // NaN marks a value that was not stored, so a reader can tell it from a measured
                // zero.
                QVERIFY(std::isnan(record.value(kind, 1, phase, excluded)));
                QCOMPARE(record.count(kind, phase, powerOverZero), 0);
                QVERIFY(record.isChannelEvaluated(phase, powerOverZero));
            }
        }
        record.setFirstValue(3, Wire_L2, powerUnderZero, 1.5);
        record.setSecondValue(3, Wire_L2, powerUnderZero, 2.5);
        record.setCount(3, Wire_L2, powerUnderZero, 4);
        // The index picks between the two stored values: 0 reads what setFirstValue wrote and 1
        // what setSecondValue wrote.
        QCOMPARE(record.value(3, 0, Wire_L2, powerUnderZero), 1.5);
        QCOMPARE(record.value(3, 1, Wire_L2, powerUnderZero), 2.5);
        QCOMPARE(record.count(3, Wire_L2, powerUnderZero), 4);
        // A kind the table does not hold reads slot 0 without a message.
        record.setCount(0, Wire_L1, standardReport, 2);
        QCOMPARE(record.count(7, Wire_L1, standardReport), 2);
        record.setChannelEvaluated(false, Wire_L3, standardReport);
        QVERIFY(!record.isChannelEvaluated(Wire_L3, standardReport));
        // Wire_N was not switched off here, yet it reads as not evaluated, unlike Wire_None, which
        // the loop above found evaluated.
        QVERIFY(!record.isChannelEvaluated(Wire_N, standardReport));
    }

    void swellsAndDips()
    {
        ReportsDataAdditional record(Norms::NormData::empty());
        QVERIFY(record.addEvent(1, powerOverZero, 85.0, 0.15));
        // 90 is the open upper end of the highest dip class, so this event finds no class and the
        // count below stays 1.
        QVERIFY(!record.addEvent(1, powerOverZero, 90.0, 0.15));
        // The last two arguments of an interval tell whether its lower and upper end belong to it:
        // here voltages from 80 up to but not including 90, and durations from 0.01 to 0.2 with
        // both ends.
        QCOMPARE(record.eventCount(1, powerOverZero, Interval(80.0, 90.0, true, false),
                                   Interval(0.01, 0.2, true, true)),
                 1);
        QVERIFY(record.addEvent(0, standardReport, 120.0, 0.5));
        // 110 does not belong to a swell class, while 120 opens the class that has no upper end.
        QVERIFY(!record.addEvent(0, standardReport, 110.0, 0.5));
        QCOMPARE(record.eventCount(0, standardReport, Interval(120.0, kInfinity, true, false),
                                   Interval(0.01, 0.5, false, true)),
                 1);
        QCOMPARE(record.eventTotal(0, standardReport), 1);
        // Totals are kept per power class: the dip was counted under powerOverZero and must not
        // show here.
        QCOMPARE(record.eventTotal(1, powerUnderZero), 0);
        // Without the listed checks and interruption types no interruption is ever counted.
        QVERIFY(!record.addEvent(4, standardReport, 1.0, 10.0));
        QCOMPARE(record.eventTotal(4, standardReport), 0);
        QCOMPARE(record.intervalKeys().size(), 10);
    }

    // The short and long interruption classes need every check of a set, not one of them.
    void shortLongInterruptionsNeedTheWholeSet_data()
    {
        using Type = Norms::NormParameters::Type;
        QTest::addColumn<QList<int>>("types");
        // The number of duration classes expected for an interruption: two for short and long, or
        // none.
        QTest::addColumn<int>("classes");
        QTest::newRow("both no-sync frequency checks")
            << QList<int>{Type::FrequencyNoSyncWeek, Type::FrequencyNoSyncPartial} << 2;
        QTest::newRow("no-sync week check only") << QList<int>{Type::FrequencyNoSyncWeek} << 0;
        QTest::newRow("no-sync partial check only")
            << QList<int>{Type::FrequencyNoSyncPartial} << 0;
        // Both no-sync checks are present here, but the additional Ecuadorian flag takes the
        // classes away again.
        QTest::newRow("no-sync checks of the Ecuadorian norm")
            << QList<int>{Type::FrequencyNoSyncWeek, Type::FrequencyNoSyncPartial,
                          Type::EcuadorianEn50160}
            << 0;
        QTest::newRow("frequency intervals, Pst and extended harmonics")
            << QList<int>{Type::FrequencyInterval, Type::PstPartial,
                          Type::VoltageHarmonicsExtendedThresholds}
            << 2;
        QTest::newRow("frequency intervals and Pst only")
            << QList<int>{Type::FrequencyInterval, Type::PstPartial} << 0;
    }
    void shortLongInterruptionsNeedTheWholeSet()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, classes);
        Norms::NormData norm = Norms::NormData::empty();
        for (const int type : types)
            norm.availability().setAvailable(Norms::NormParameters::Type(type), true);
        // The threshold is set in every case, so a missing class can only come from the checks.
        norm.events().setInterruptionThreshold(180.0);
        ReportsDataAdditional record(norm);
        QCOMPARE(record.durationIntervals(4, standardReport).size(), classes);
        // An interruption is counted exactly when duration classes exist. With none, addEvent has
        // nowhere to put it and returns false.
        QCOMPARE(record.addEvent(4, standardReport, 1.0, 10.0), classes > 0);
    }

    void classEnds_data()
    {
        // 0 is a swell and 1 is a dip, as in the row names.
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("counted");
        QTest::newRow("dip at 80 % for 0.01 s") << 1 << 80.0 << 0.01 << true;
        QTest::newRow("dip at 5 %") << 1 << 5.0 << 1.0 << true;
        // The lowest dip class starts at 5 and includes it, so 5.0 is counted and 4.9 is not.
        QTest::newRow("dip below 5 %") << 1 << 4.9 << 1.0 << false;
        QTest::newRow("dip past a minute") << 1 << 50.0 << 60.1 << false;
        // The shortest swell class leaves out its lower end of 0.01 s, whereas the dip of the same
        // duration above is counted.
        QTest::newRow("swell of 0.01 s") << 0 << 115.0 << 0.01 << false;
        QTest::newRow("swell of a minute") << 0 << 1000.0 << 60.0 << true;
    }
    void classEnds()
    {
        QFETCH(int, code);
        QFETCH(double, voltage);
        QFETCH(double, duration);
        QFETCH(bool, counted);
        ReportsDataAdditional record(Norms::NormData::empty());
        QCOMPARE(record.addEvent(code, standardReport, voltage, duration), counted);
        // A refused event must leave the total at 0, so the return value and the table have to
        // agree.
        QCOMPARE(record.eventTotal(code, standardReport), counted ? 1 : 0);
    }

    void interruptionClasses()
    {
        Norms::NormData percentile = normWith(Norms::NormParameters::VoltagePercentile);
        percentile.events().setInterruptionThreshold(180.0);
        ReportsDataAdditional shortLong(percentile);
        QCOMPARE(shortLong.durationIntervals(4, excluded).size(), 2);
        // The threshold of 180 s belongs to the short class: 180 is counted as short and 181 as
        // long. The short class therefore holds one of the two events below.
        QVERIFY(shortLong.addEvent(4, excluded, 1.0, 180.0));
        QVERIFY(shortLong.addEvent(4, excluded, 1.0, 181.0));
        QCOMPARE(shortLong.eventCount(4, excluded, Interval(-kInfinity, 5.0, false, false),
                                      Interval(0.0, 180.0, false, true)),
                 1);

        Norms::NormData typed = normWith(Norms::NormParameters::VoltageInterruptionsTypeDuration);
        // Sets the limits 10, 20, 30 and 40 s for the types 0 to 3.
        for (const int type : {0, 1, 2, 3})
            QVERIFY(typed.events().setInterruptionTypeDuration(type, 10.0 * (type + 1)));
        ReportsDataAdditional classes(typed);
        const QList<Interval> durations = classes.durationIntervals(4, powerEqualsZero);
        // Four limits cut the time axis into five classes: one below 10, three between
        // neighbouring limits and one from 40 upwards.
        QCOMPARE(durations.size(), 5);
        QCOMPARE(durations.first(), Interval(0.0, 10.0, true, false));
        QCOMPARE(durations.last(), Interval(40.0, kInfinity, true, false));
        // Lower ends are closed here, so 40.0 falls into the last class and not into the one that
        // ends at 40. This is the opposite of the short and long classes, where the limit belongs
        // to the lower class.
        QVERIFY(classes.addEvent(4, powerEqualsZero, 0.0, 40.0));
        QCOMPARE(classes.eventTotal(4, powerEqualsZero), 1);
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataAdditional)
#include "tst_reportsdataadditional.moc"
