// ctest-variants: dst
#include "Vtl15CetfTariffRateRanges.h"
#include "VtlTest.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Vtl15;

namespace {

using Ranges = Vtl15CetfTariffRateRanges;
using Settings = Vtl15CetfTariffsSettings;
using RateType = Settings::TariffRateType;

// The base is 1.7 x 10^18 ns, which still fits a signed 64-bit integer. The ull suffixes matter,
// since the product is far beyond 32 bits.
constexpr quint64 kBaseNs = 1700000000ull * 1000000000ull;
constexpr quint64 kNsPerSecond = 1000000000ull;

const RateType kMorning = Settings::TariffRateType_Morning;
const RateType kEvening = Settings::TariffRateType_Evening;
const RateType kOffPeak = Settings::TariffRateType_OffPeak;
const RateType kAllDay = Settings::TariffRateType_AllDay;

// The instant s seconds (plus ns nanoseconds) after the fixture's base.
Vtl15CmtDateTime at(qint64 s, qint64 ns = 0)
{
    // The sum is formed in signed arithmetic so that negative offsets work: at(-1) is one second
    // before the base. The cast back to quint64 comes last and needs a result that is not
    // negative.
    return Vtl15CmtDateTime(quint64(qint64(kBaseNs) + s * qint64(kNsPerSecond) + ns));
}

Vtl15CmtDateTimeRange span(qint64 from, qint64 to)
{
    // The ends are passed on as given. In the lookups below a range leaves out its begin and
    // includes its end, so span(10, 20) holds 20 s but not 10 s.
    return Vtl15CmtDateTimeRange(at(from), at(to));
}

Ranges::RateRange rateRange(qint64 from, qint64 to, RateType rate)
{
    return Ranges::RateRange{span(from, to), rate};
}

QMap<RateType, double> prices(std::initializer_list<RateType> rates)
{
    // The price itself is 1.0 throughout, because these tests depend only on which rates have a
    // price: add() ignores a rate without one.
    QMap<RateType, double> result;
    for (const RateType rate : rates)
        result.insert(rate, 1.0);
    return result;
}

// Morning (10, 20], evening (30, 40], everything else of the whole period (0, 50] all-day.
void buildBoundaryFixture(Ranges& ranges)
{
    QMap<RateType, QList<Vtl15CmtDateTimeRange>> byRate;
    byRate.insert(kMorning, {span(10, 20)});
    byRate.insert(kEvening, {span(30, 40)});
    // The second argument sets both the limits and the rate that fills the gaps, here (0, 10],
    // (20, 30] and (40, 50]. Off-peak is left out of the prices on purpose, so the tests can see
    // what happens to values that fall back to it.
    ranges.build(byRate, rateRange(0, 50, kAllDay), prices({kMorning, kEvening, kAllDay}));
}

} // namespace

// QTest columns need both types declared. With RateRange known, Qt handles QVector<RateRange> by
// itself.
Q_DECLARE_METATYPE(Vtl15CetfTariffsSettings::TariffRateType)
Q_DECLARE_METATYPE(Vtl15CetfTariffRateRanges::RateRange)

// Sorting time-stamped values into the rates of a tariff.
class TstVtl15CetfTariffRateRanges : public QObject
{
    Q_OBJECT

private slots:
    // Both inputs are sorted by begin, and so is the result. On a tie the item of the second list
    // goes first: evening (10, 12] lands before morning (10, 20], and swapping the arguments would
    // reverse that. Once the first list is used up, the rest of the second one follows.
    void mergePutsNewItemFirstOnEqualBegins()
    {
        const QVector<Ranges::RateRange> a = {rateRange(0, 5, kMorning),
                                              rateRange(10, 20, kMorning)};
        const QVector<Ranges::RateRange> b = {
            rateRange(5, 8, kEvening), rateRange(10, 12, kEvening), rateRange(30, 40, kEvening)};
        const QVector<Ranges::RateRange> expected = {
            rateRange(0, 5, kMorning), rateRange(5, 8, kEvening), rateRange(10, 12, kEvening),
            rateRange(10, 20, kMorning), rateRange(30, 40, kEvening)};
        QCOMPARE(Ranges::merge(a, b), expected);
    }

    void buildMergesRatesInAscendingOrderAndCovers()
    {
        // Equal begins: the rate merged later (the higher one) comes first.
        QMap<RateType, QList<Vtl15CmtDateTimeRange>> byRate;
        // Evening is inserted first, but QMap iterates by key, so the order of insertion has no
        // influence on the result.
        byRate.insert(kEvening, {span(10, 15), span(40, 45)});
        byRate.insert(kMorning, {span(10, 20)});
        Ranges ranges;
        ranges.build(byRate, rateRange(0, 60, kOffPeak), prices({kMorning, kEvening, kOffPeak}));
        // The gap starts at 20, the end of the range listed just before it, and not at 15. The two
        // overlapping ranges are neither cut nor joined.
        const QVector<Ranges::RateRange> expected = {
            rateRange(0, 10, kOffPeak),  rateRange(10, 15, kEvening), rateRange(10, 20, kMorning),
            rateRange(20, 40, kOffPeak), rateRange(40, 45, kEvening), rateRange(45, 60, kOffPeak)};
        QCOMPARE(ranges.ranges(), expected);
    }

    void cover_data()
    {
        QTest::addColumn<QVector<Ranges::RateRange>>("list");
        QTest::addColumn<QVector<Ranges::RateRange>>("expected");

        // The rate of this range marks the fillers, so every all-day entry in the expected lists
        // was added by cover().
        const Ranges::RateRange whole = rateRange(0, 100, kAllDay);
        QTest::newRow("empty list is the whole period")
            << QVector<Ranges::RateRange>() << QVector<Ranges::RateRange>{whole};
        QTest::newRow("exactly the whole period")
            << QVector<Ranges::RateRange>{rateRange(0, 100, kMorning)}
            << QVector<Ranges::RateRange>{rateRange(0, 100, kMorning)};
        // The ranges that meet at 20 get no empty filler between them.
        QTest::newRow("gaps and both ends")
            << QVector<Ranges::RateRange>{rateRange(10, 20, kMorning), rateRange(20, 30, kEvening),
                                          rateRange(50, 60, kMorning)}
            << QVector<Ranges::RateRange>{rateRange(0, 10, kAllDay),   rateRange(10, 20, kMorning),
                                          rateRange(20, 30, kEvening), rateRange(30, 50, kAllDay),
                                          rateRange(50, 60, kMorning), rateRange(60, 100, kAllDay)};
        // A gap is measured from the end of the preceding entry. That is 30 here, although morning
        // reaches to 40, so the last filler (30, 100] overlaps morning. Which range gets a value
        // there is decided by the lookup.
        QTest::newRow("overlaps are kept whole")
            << QVector<Ranges::RateRange>{rateRange(10, 40, kMorning), rateRange(20, 30, kEvening)}
            << QVector<Ranges::RateRange>{rateRange(0, 10, kAllDay), rateRange(10, 40, kMorning),
                                          rateRange(20, 30, kEvening), rateRange(30, 100, kAllDay)};
        // Ranges that stick out are not trimmed to the whole period. No filler is added at either
        // end, since -10 lies before 0 and 120 after 100; only (5, 90] remains to be filled.
        QTest::newRow("periods beyond the whole one")
            << QVector<Ranges::RateRange>{rateRange(-10, 5, kMorning), rateRange(90, 120, kEvening)}
            << QVector<Ranges::RateRange>{rateRange(-10, 5, kMorning), rateRange(5, 90, kAllDay),
                                          rateRange(90, 120, kEvening)};
    }

    void cover()
    {
        QFETCH(QVector<Ranges::RateRange>, list);
        QFETCH(QVector<Ranges::RateRange>, expected);
        QCOMPARE(Ranges::cover(list, rateRange(0, 100, kAllDay)), expected);
    }

    void boundaries_data()
    {
        // The nanoseconds column lets a row step just past an edge: at 10 s the value is still
        // all-day, and one nanosecond later it is morning.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("nanoseconds");
        QTest::addColumn<RateType>("rate");

        // The first value of a calculation is priced like the moments after it, not off-peak.
        QTest::newRow("begin of the whole period: the first period") << 0ll << 0ll << kAllDay;
        QTest::newRow("just after the whole begin") << 0ll << 1ll << kAllDay;
        QTest::newRow("begin of morning belongs to the gap before") << 10ll << 0ll << kAllDay;
        QTest::newRow("just after the morning begin") << 10ll << 1ll << kMorning;
        QTest::newRow("end of morning") << 20ll << 0ll << kMorning;
        QTest::newRow("just after the morning end") << 20ll << 1ll << kAllDay;
        QTest::newRow("begin of evening") << 30ll << 0ll << kAllDay;
        QTest::newRow("end of evening") << 40ll << 0ll << kEvening;
        QTest::newRow("end of the whole period") << 50ll << 0ll << kAllDay;
        // Outside the whole period no range matches, so the answer is off-peak even though this
        // tariff has no range or price for it.
        QTest::newRow("after the whole period") << 50ll << 1ll << kOffPeak;
        QTest::newRow("before the whole period") << -5ll << 0ll << kOffPeak;
    }

    void boundaries()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, nanoseconds);
        QFETCH(RateType, rate);

        // Built anew for each row, so the lookup starts without a range found by an earlier value.
        Ranges ranges;
        buildBoundaryFixture(ranges);
        QCOMPARE(ranges.accumulate(at(seconds, nanoseconds), 2.5), rate);
        // The value is counted to the rate it was given to, also to the off-peak fallback of a
        // tariff that has no off-peak price.
        QCOMPARE(ranges.sum(rate), 2.5);
        // NaN means that nothing was counted, which is different from a sum of 0. It has to be
        // tested with isnan, because NaN compares unequal to everything.
        for (const RateType other : {kMorning, kEvening, kOffPeak, kAllDay}) {
            if (other != rate)
                QVERIFY(std::isnan(ranges.sum(other)));
        }
    }

    // Without any periods, build() produces a single range over the whole time. The values added
    // are powers of two, so each sum shows exactly which of them went in: 1 + 2 + 4 = 7 inside and
    // 8 + 16 = 24 outside.
    void singleZoneKeepsValuesOutsideThePeriod()
    {
        Ranges ranges;
        ranges.build({}, rateRange(0, 100, kAllDay), prices({kAllDay}));
        QCOMPARE(ranges.ranges(), QVector<Ranges::RateRange>{rateRange(0, 100, kAllDay)});

        QCOMPARE(ranges.accumulate(at(0), 1.0), kAllDay);
        QCOMPARE(ranges.accumulate(at(1), 2.0), kAllDay);
        QCOMPARE(ranges.accumulate(at(100), 4.0), kAllDay);
        QCOMPARE(ranges.accumulate(at(101), 8.0), kOffPeak);
        QCOMPARE(ranges.accumulate(at(-1), 16.0), kOffPeak);
        QCOMPARE(ranges.sum(kAllDay), 7.0);
        // Values outside the period are kept under the off-peak rate although the tariff has no
        // such price: nothing drops out of the calculation.
        QCOMPARE(ranges.sum(kOffPeak), 24.0);
        QVERIFY(std::isnan(ranges.sum(kMorning)));
    }

    void wholeBeginBelongsToThePeriodStartingThere_data()
    {
        QTest::addColumn<qint64>("morningFrom");
        QTest::addColumn<RateType>("rate");

        // A range normally leaves out its begin, so (0, 10] would not hold 0. The begin of the
        // whole period is the exception and goes to the range starting there. In the second row
        // (-10, 10] holds 0 anyway, and in the third the off-peak filler (0, 5] takes it.
        QTest::newRow("a peak starting with the calculation") << 0ll << kMorning;
        QTest::newRow("a peak starting before it") << -10ll << kMorning;
        QTest::newRow("a peak starting after it: the gap") << 5ll << kOffPeak;
    }

    void wholeBeginBelongsToThePeriodStartingThere()
    {
        QFETCH(qint64, morningFrom);
        QFETCH(RateType, rate);

        QMap<RateType, QList<Vtl15CmtDateTimeRange>> byRate;
        byRate.insert(kMorning, {span(morningFrom, 10)});
        Ranges ranges;
        ranges.build(byRate, rateRange(0, 50, kOffPeak), prices({kMorning, kOffPeak}));
        QCOMPARE(ranges.accumulate(at(0), 1.0), rate);
        // The next value in order is still found from there.
        QCOMPARE(ranges.accumulate(at(7), 1.0), morningFrom < 7 ? kMorning : kOffPeak);
        // Morning ends at 10, so 20 has to move on to the filler (10, 50].
        QCOMPARE(ranges.accumulate(at(20), 1.0), kOffPeak);
    }

    // With overlapping ranges the rate depends on the order of the calls, because accumulate()
    // stays with the range it found last as long as that one holds the time, and searches only
    // when it does not.
    void overlapGoesToTheRangeReachedFirst()
    {
        QMap<RateType, QList<Vtl15CmtDateTimeRange>> byRate;
        byRate.insert(kMorning, {span(10, 30)});
        byRate.insert(kEvening, {span(20, 40)});
        Ranges ranges;
        ranges.build(byRate, rateRange(0, 50, kOffPeak), prices({kMorning, kEvening, kOffPeak}));
        // The four are the filler up to 10, morning (10, 30], evening (20, 40] and the filler from
        // 40 to 50.
        QCOMPARE(ranges.ranges().size(), 4);

        // Both rates hold 25, and morning comes first in the list. Then 35 is beyond the end of
        // morning, which moves the lookup on to evening.
        QCOMPARE(ranges.accumulate(at(25), 1.0), kMorning);
        QCOMPARE(ranges.accumulate(at(35), 1.0), kEvening);
        // The period found last still holds 25.
        QCOMPARE(ranges.accumulate(at(25), 1.0), kEvening);
        QCOMPARE(ranges.current(), rateRange(20, 40, kEvening));
    }

    void accumulateInOrderAndWithJumps()
    {
        // Three rates over 20 days: morning 6 to 13 h, evening 17 to 21 h, off-peak otherwise.
        constexpr int kDays = 20;
        // Days are plain steps of 86400 s from the base, so "midnight" below is an offset and not
        // a local clock time.
        constexpr qint64 kDaySeconds = 86400;
        QMap<RateType, QList<Vtl15CmtDateTimeRange>> byRate;
        for (int day = 0; day < kDays; ++day) {
            const qint64 midnight = day * kDaySeconds;
            byRate[kMorning].append(span(midnight + 6 * 3600, midnight + 13 * 3600));
            byRate[kEvening].append(span(midnight + 17 * 3600, midnight + 21 * 3600));
        }
        const Ranges::RateRange whole = rateRange(0, kDays * kDaySeconds, kOffPeak);
        const QMap<RateType, double> tariff = prices({kMorning, kEvening, kOffPeak});

        // Values every 5 minutes, stamped at the end of their interval; each is worth 1.
        QVector<qint64> stamps;
        // Starts at 300 and includes the last second of the period, which gives 288 stamps a day
        // and 5760 in all.
        for (qint64 s = 300; s <= kDays * kDaySeconds; s += 300)
            stamps.append(s);
        const auto expectedRate = [](qint64 s) {
            // Maps a stamp to 1 to 86400 instead of 0 to 86399, so that a stamp at midnight
            // belongs to the day that ends there: 86400 stays 86400 and 86401 becomes 1.
            const qint64 second = (s - 1) % kDaySeconds + 1;
            if (second > 6 * 3600 && second <= 13 * 3600)
                return kMorning;
            if (second > 17 * 3600 && second <= 21 * 3600)
                return kEvening;
            return kOffPeak;
        };
        // Twelve values an hour give 20 x 7 x 12 = 1680 for morning and 20 x 4 x 12 = 960 for
        // evening, leaving 3120 for off-peak. The counts come out even because a range leaves out
        // the stamp at its begin and includes the one at its end.
        const double morningCount = kDays * 7 * 12;
        const double eveningCount = kDays * 4 * 12;
        const double offPeakCount = stamps.size() - morningCount - eveningCount;

        Ranges inOrder;
        inOrder.build(byRate, whole, tariff);
        // Ascending stamps let the lookup move forward from one range to the next.
        for (const qint64 s : stamps)
            QCOMPARE(inOrder.accumulate(at(s), 1.0), expectedRate(s));
        QCOMPARE(inOrder.sum(kMorning), morningCount);
        QCOMPARE(inOrder.sum(kEvening), eveningCount);
        QCOMPARE(inOrder.sum(kOffPeak), offPeakCount);

        // The same values in random order, and a jump back to the start after the end.
        QVector<qint64> shuffled = stamps;
        // The fixed seed gives the generator the same sequence in each run, so a failure can be
        // repeated.
        QRandomGenerator generator(20240229);
        std::shuffle(shuffled.begin(), shuffled.end(), generator);
        // These three stamps force jumps from one end of the period to the other. The first one
        // (300 s) and the last one (midnight) are both off-peak, hence the + 3 in that sum below.
        shuffled.append({stamps.last(), stamps.first(), stamps.last()});
        Ranges jumping;
        jumping.build(byRate, whole, tariff);
        // The ranges do not overlap here, so unlike in overlapGoesToTheRangeReachedFirst() the
        // order of the values must not change any rate.
        for (const qint64 s : shuffled)
            QCOMPARE(jumping.accumulate(at(s), 1.0), expectedRate(s));
        QCOMPARE(jumping.sum(kMorning), morningCount);
        QCOMPARE(jumping.sum(kEvening), eveningCount);
        QCOMPARE(jumping.sum(kOffPeak), offPeakCount + 3);
    }

    void buildKeepsCurrentAndResetsSums()
    {
        Ranges ranges;
        // Before the first build() the current range is empty and its rate is 0. The extra
        // parentheses keep the macro from splitting its argument at the comma inside the braces.
        QCOMPARE(ranges.current(), (Ranges::RateRange{Vtl15CmtDateTimeRange(), RateType(0)}));
        buildBoundaryFixture(ranges);
        QCOMPARE(ranges.accumulate(at(15), 1.0), kMorning);
        // Building again with the same periods clears the sums but keeps the range found last,
        // which the next two checks tell apart.
        buildBoundaryFixture(ranges);
        QCOMPARE(ranges.current(), rateRange(10, 20, kMorning));
        QVERIFY(std::isnan(ranges.sum(kMorning)));
        // The lookup has to work in both directions from the kept range: forward to evening and
        // then back to morning.
        QCOMPARE(ranges.accumulate(at(35), 1.0), kEvening);
        QCOMPARE(ranges.accumulate(at(15), 1.0), kMorning);
    }

    void rebuildWithOtherPeriodsPricesByTheNewOnes_data()
    {
        QTest::addColumn<qint64>("morningFrom");
        QTest::addColumn<qint64>("eveningFrom");
        QTest::addColumn<RateType>("rate");

        // Before the rebuild morning is (10, 20] and the range found last; 13 is priced after it.
        QTest::newRow("same periods: the range found last still holds it")
            << 10ll << 30ll << kMorning;
        // The new morning is (14, 24], so 13 falls into the filler (0, 14]. Trusting the old range
        // (10, 20] would wrongly give morning.
        QTest::newRow("morning moved to 14: the gap before it") << 14ll << 30ll << kOffPeak;
        // Here evening becomes (10, 20] and morning (40, 50], so the old limits still hold 13 but
        // now belong to another rate.
        QTest::newRow("evening took the morning hours") << 40ll << 10ll << kEvening;
    }

    void rebuildWithOtherPeriodsPricesByTheNewOnes()
    {
        QFETCH(qint64, morningFrom);
        QFETCH(qint64, eveningFrom);
        QFETCH(RateType, rate);

        const Ranges::RateRange whole = rateRange(0, 50, kOffPeak);
        const QMap<RateType, double> tariff = prices({kMorning, kEvening, kOffPeak});
        QMap<RateType, QList<Vtl15CmtDateTimeRange>> before;
        before.insert(kMorning, {span(10, 20)});
        before.insert(kEvening, {span(30, 40)});
        Ranges ranges;
        ranges.build(before, whole, tariff);
        // Makes morning (10, 20] the range found last, which is the state the rebuild has to deal
        // with.
        QCOMPARE(ranges.accumulate(at(12), 1.0), kMorning);

        QMap<RateType, QList<Vtl15CmtDateTimeRange>> after;
        after.insert(kMorning, {span(morningFrom, morningFrom + 10)});
        after.insert(kEvening, {span(eveningFrom, eveningFrom + 10)});
        ranges.build(after, whole, tariff);
        QCOMPARE(ranges.accumulate(at(13), 1.0), rate);
        // In the row with unchanged periods both values went to morning, so a sum of 1 and not 2
        // shows that build() dropped the value added before it.
        QCOMPARE(ranges.sum(rate), 1.0);
    }

    void sumsAndReset()
    {
        Ranges ranges;
        buildBoundaryFixture(ranges);
        // The first value replaces the initial NaN and does not add to it, since NaN plus 1.5
        // would stay NaN.
        ranges.add(kMorning, 1.5);
        ranges.add(kMorning, 2.0);
        QCOMPARE(ranges.sum(kMorning), 3.5);

        // A missing value (NaN) neither poisons nor wipes what was summed so far.
        ranges.add(kMorning, std::nan(""));
        QCOMPARE(ranges.sum(kMorning), 3.5);
        // A NaN value is still assigned to a rate and returned as such; just the sum is left
        // alone. Adding 1.0 afterwards gives 3.5 + 1.0 = 4.5, which would be NaN if either missing
        // value had been added.
        QCOMPARE(ranges.accumulate(at(15), std::nan("")), kMorning);
        ranges.add(kMorning, 1.0);
        QCOMPARE(ranges.sum(kMorning), 4.5);

        // A rate the tariff does not have gets no sum.
        Ranges singleZone;
        singleZone.build({}, rateRange(0, 10, kAllDay), prices({kAllDay}));
        // Ignored, as the tariff has no morning price. Off-peak is the exception, as
        // singleZoneKeepsValuesOutsideThePeriod() shows.
        singleZone.add(kMorning, 1.0);
        QVERIFY(std::isnan(singleZone.sum(kMorning)));

        // After reset() the sums are NaN again, but the prices stay: evening can be summed at once
        // without another build().
        ranges.reset();
        for (const RateType rate : {kMorning, kEvening, kOffPeak, kAllDay})
            QVERIFY(std::isnan(ranges.sum(rate)));
        // Adding 0 turns no value into a real sum of 0, so a rate with zero consumption can be
        // told from one that got nothing.
        ranges.add(kEvening, 0.0);
        QCOMPARE(ranges.sum(kEvening), 0.0);
        QVERIFY(std::isnan(ranges.sum(kMorning)));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CetfTariffRateRanges)
#include "tst_vtl15cetftariffrateranges.moc"
