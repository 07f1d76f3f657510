// The frequency record: its slots and refused power class, the verdict of the share and the
// distribution over the frequency intervals.

#include "VtlTest.h"

#include "NormData.h"
#include "NormParameters.h"
#include "ReportsDataFrequency.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

// Drives a frequency record through its setters and reads back values, verdicts and interval
// counts. Values and tolerances are stored per check kind and power class, and a verdict combines
// several of these slots, so the tests fill the limit or required share before asking for it. The
// interval tests first set the bounds, by hand or from a norm, and then count samples into five
// neighbouring ranges. Where a warning is expected it is announced just before the call that
// raises it.
class TstReportsDataFrequency : public QObject
{
    Q_OBJECT

private slots:
    void values()
    {
        ReportsDataFrequency record;
        QVERIFY(record.isNotEvaluated(0, standardReport));
        QVERIFY(std::isnan(record.excludedSamples()));
        record.setValue(0, Maximum, 50.2, powerOverZero);
        QCOMPARE(record.value(0, Maximum, powerOverZero), 50.2);
        // The same value type and power class under check kind 1 stays NaN, so the two kinds do
        // not share a slot.
        QVERIFY(std::isnan(record.value(1, Maximum, powerOverZero)));
        // Each ignoreMessage covers one warning and must come before the call; the test also fails
        // if the warning never arrives. Hence the line is repeated for every refused access.
        QTest::ignoreMessage(QtWarningMsg, "indexPower out of range");
        QVERIFY(std::isnan(record.value(0, Maximum, excluded)));
        QTest::ignoreMessage(QtWarningMsg, "indexPower out of range");
        record.setTolerance(0, CommonRepresentations::ToleranceRange(49.5, 50.5), excluded);
        QTest::ignoreMessage(QtWarningMsg, "indexPower out of range");
        // The refused write left nothing behind: the upper limit reads 100.0 instead of 50.5.
        QCOMPARE(record.tolerance(0, excluded).upper(), 100.0);
        // A sample count for this class is dropped as well and reads back as 0.
        record.setSamplesCount(5, excluded);
        QCOMPARE(record.samplesCount(excluded), 0);
    }

    void compliance_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("compliant");
        // The required share is 99.5. Reaching it exactly passes, and a NaN share fails.
        QTest::newRow("above") << 99.6 << true;
        QTest::newRow("equal") << 99.5 << true;
        QTest::newRow("below") << 99.4 << false;
        QTest::newRow("NaN") << qQNaN() << false;
    }
    void compliance()
    {
        QFETCH(double, share);
        QFETCH(bool, compliant);
        ReportsDataFrequency record;
        // The Time slot holds the required share that the InTolerance verdict compares with, so it
        // has to be filled in the same check kind and power class.
        record.setValue(0, Time, 99.5, standardReport);
        record.setValue(0, InTolerance, share, standardReport);
        QCOMPARE(record.isCompliant(0, InTolerance, standardReport), compliant);
        // A value type without a verdict gives a warning and counts as not compliant.
        QTest::ignoreMessage(QtWarningMsg, "invalid value type");
        QVERIFY(!record.isCompliant(0, 7, standardReport));
    }

    // The extremes against the limits of their own check kind; a missing extreme is not
    // within them (the report shows it as no value).
    void extremesAgainstLimits_data()
    {
        QTest::addColumn<int>("checkKind");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("extreme");
        QTest::addColumn<bool>("compliant");
        // The int casts make the cells match the int column that QFETCH reads back.
        QTest::newRow("week maximum within") << 1 << int(Maximum) << 51.9 << true;
        QTest::newRow("week maximum at the upper limit") << 1 << int(Maximum) << 52.0 << true;
        QTest::newRow("week maximum above") << 1 << int(Maximum) << 52.3 << false;
        QTest::newRow("week minimum below") << 1 << int(Minimum) << 46.8 << false;
        QTest::newRow("week minimum at the lower limit") << 1 << int(Minimum) << 47.0 << true;
        QTest::newRow("partial maximum above its band") << 0 << int(Maximum) << 50.6 << false;
        QTest::newRow("partial minimum within") << 0 << int(Minimum) << 49.6 << true;
        QTest::newRow("missing maximum") << 1 << int(Maximum) << qQNaN() << false;
    }
    void extremesAgainstLimits()
    {
        QFETCH(int, checkKind);
        QFETCH(int, valueType);
        QFETCH(double, extreme);
        QFETCH(bool, compliant);
        ReportsDataFrequency record;
        // Both bands are set in every row so that a mix-up of the check kinds shows: 50.6 fails
        // against 49.5 to 50.5 but would pass against 47.0 to 52.0.
        record.setTolerance(0, CommonRepresentations::ToleranceRange(49.5, 50.5), standardReport);
        record.setTolerance(1, CommonRepresentations::ToleranceRange(47.0, 52.0), standardReport);
        record.setValue(checkKind, valueType, extreme, standardReport);
        QCOMPARE(record.isCompliant(checkKind, valueType, standardReport), compliant);
        // Time is a requirement, not a measured result, so its verdict holds even in rows whose
        // extreme fails.
        QVERIFY(record.isCompliant(checkKind, Time, standardReport));
    }

    void intervals()
    {
        ReportsDataFrequency record;
        record.setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        // A sample equal to a bound belongs to the interval above it: 49.0 goes to key 1 and 50.5
        // to key 3. The -1.0 lies in none of the five.
        record.countIntervals({48.0, 49.0, 50.0, 50.5, 52.0, -1.0});
        const QMap<int, int> expected{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
        QCOMPARE(record.intervalCounts(), expected);
        // Shares are taken of the five counted samples: 1 of 5 is 20 percent. Dividing by all six
        // samples would give about 16.7.
        for (const double share : record.intervalShares())
            QCOMPARE(share, 20.0);

        // Without bounds every key gets [0, 0], which holds only 0.
        ReportsDataFrequency empty;
        empty.countIntervals({0.0, 50.0});
        QCOMPARE(empty.intervals().size(), 5);
        // Each interval is tested on its own, so 0.0 is counted five times, once per key, while
        // 50.0 is counted nowhere.
        for (const int count : empty.intervalCounts())
            QCOMPARE(count, 1);
        ReportsDataFrequency none;
        none.countIntervals({});
        // Without samples the share is NaN. A key missing from the result would read as 0.0 here,
        // so this also shows that the entry exists.
        QVERIFY(std::isnan(none.intervalShares().value(0)));
    }

    void intervalsFromNorm()
    {
        Norms::NormData norm;
        norm.availability().setAvailable(Norms::NormParameters::FrequencyInterval, false);
        ReportsDataFrequency record;
        // When the norm does not offer the frequency intervals, the record stays without any.
        record.setIntervalsFromNorm(norm);
        QVERIFY(record.intervals().isEmpty());

        norm.availability().setAvailable(Norms::NormParameters::FrequencyInterval, true);
        record.setIntervalsFromNorm(norm);
        const QMap<int, CommonRepresentations::DoubleInterval> intervals = record.intervals();
        QCOMPARE(intervals.size(), 5);
        // Four bounds separate five intervals. Bound number key closes interval key without
        // belonging to it and opens interval key + 1, the same rule as for bounds set by hand.
        for (int key = 0; key < 4; ++key) {
            const double bound = norm.tolerances().frequencyInterval(key);
            QVERIFY(!intervals.value(key).contains(bound));
            QVERIFY(intervals.value(key + 1).contains(bound));
        }
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataFrequency)
#include "tst_reportsdatafrequency.moc"
