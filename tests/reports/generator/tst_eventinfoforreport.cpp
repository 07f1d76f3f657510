// The event accumulators of the events statistics: counting, the report-period test with its
// inclusive bounds, the longest duration, the plain, minimum and maximum value rules and the
// keyed collections that create an accumulator on first query.

#include "VtlTest.h"

#include "AdditionalInformationForSpecificEventType.h"
#include "EventInfoForReport.h"
#include "MaximumValueEventInfoForReport.h"
#include "MinimumValueEventInfoForReport.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using namespace Vtl15;

namespace {

constexpr quint64 kMsNs = 1000ull * 1000;
// The ull suffix makes the whole product 64-bit; in nanoseconds it is about 1.7e18, far beyond 32
// bits.
constexpr quint64 kDayBaseNs = 1704067200ull * 1000 * 1000 * 1000;
// Any negative number would do, as recorded() tests for times of at least 0.
constexpr qint64 kNoTime = -1;

Vtl15CmtDateTime at(qint64 ms)
{
    return Vtl15CmtDateTime(kDayBaseNs + quint64(ms) * kMsNs);
}

// An event from begin to end (milliseconds of the day; kNoTime: no such time) with its extreme.
Vtl15CmstSingleEvent recorded(qint64 beginMs, qint64 endMs, float extreme)
{
    // Bit 0 says that the begin is known, bit 1 that the end is: 3 for a complete event, 1 without
    // an end, 2 without a begin.
    const quint8 status = quint8((beginMs >= 0 ? 1 : 0) | (endMs >= 0 ? 2 : 0));
    // Ticks are tenths of a millisecond counted from the day's start, so 2000 ms becomes 20000. A
    // missing time gets the all-ones tick, in line with its cleared status bit.
    const quint32 beginTick = beginMs >= 0 ? quint32(beginMs * 10) : 0xFFFFFFFFu;
    const quint32 endTick = endMs >= 0 ? quint32(endMs * 10) : 0xFFFFFFFFu;
    const Vtl15CmstEventId id(0, 0, 0, status, 0, 0, 1, beginTick, endTick, extreme, 0.0f);
    return Vtl15CmstSingleEvent(id, at(0), at(0));
}

// Covers 1 s to 10 s of the day, which makes 999 ms and 10001 ms the nearest times outside.
const Vtl15CmtDateTimeRange kPeriod(at(1000), at(10000));

} // namespace

class TstEventInfoForReport : public QObject
{
    Q_OBJECT

private slots:
    void periodTest_data()
    {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << qint64(2000) << qint64(3000) << true;
        QTest::newRow("exactly the period") << qint64(1000) << qint64(10000) << true;
        QTest::newRow("begins before") << qint64(999) << qint64(3000) << false;
        QTest::newRow("ends after") << qint64(2000) << qint64(10001) << false;
        QTest::newRow("no end") << qint64(2000) << kNoTime << false;
        QTest::newRow("no begin") << kNoTime << qint64(3000) << false;
    }
    void periodTest()
    {
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        QFETCH(bool, inside);
        EventInfoForReport info;
        info.add(recorded(begin, end, 230.0f), kPeriod, 0);
        // The count goes up for events outside the period too; the value and the duration are
        // taken from those inside it.
        QCOMPARE(info.count(), 1);
        QCOMPARE(std::isnan(info.value()), !inside);
        QCOMPARE(info.maxDurationSeconds() > 0.0, inside);
    }

    void valueRules()
    {
        EventInfoForReport plain;
        MinimumValueEventInfoForReport minimum;
        MaximumValueEventInfoForReport maximum;
        // Adding through base pointers also checks that the derived rules are reached by virtual
        // dispatch.
        EventInfoForReport* all[] = {&plain, &minimum, &maximum};
        // The NaN stands between the two numbers, so the minimum and maximum must skip it both as
        // a new value and as a possible leftover.
        const float values[] = {230.0f, std::numeric_limits<float>::quiet_NaN(), 207.5f};
        for (float value : values) {
            for (EventInfoForReport* info : all)
                info->add(recorded(2000, 3000, value), kPeriod, 0);
        }
        QCOMPARE(minimum.value(), 207.5f);
        QCOMPARE(maximum.value(), 230.0f);
        // The plain rule keeps the last value, whatever it is: 207.5 here, and NaN after the next
        // event.
        QCOMPARE(plain.value(), 207.5f);
        plain.add(recorded(2000, 3000, std::numeric_limits<float>::quiet_NaN()), kPeriod, 0);
        QVERIFY(std::isnan(plain.value()));
        QCOMPARE(plain.count(), 4);
    }

    void longestDuration()
    {
        // The same two events, 1.5 s and 0.2 s long, go in both orders, so neither keeping the
        // first nor keeping the last duration would pass.
        EventInfoForReport first;
        first.add(recorded(2000, 3500, 1.0f), kPeriod, 0);
        first.add(recorded(4000, 4200, 1.0f), kPeriod, 0);
        EventInfoForReport second;
        second.add(recorded(4000, 4200, 1.0f), kPeriod, 0);
        second.add(recorded(2000, 3500, 1.0f), kPeriod, 0);
        QCOMPARE(first.maxDurationSeconds(), 1.5);
        QCOMPARE(second.maxDurationSeconds(), 1.5);
        // An event that began before the period is counted only.
        first.add(recorded(0, 9000, 1.0f), kPeriod, 0);
        // The added event lasts 9 s and would win if its duration were taken.
        QCOMPARE(first.maxDurationSeconds(), 1.5);
        QCOMPARE(first.count(), 3);
    }

    void keyedCollection()
    {
        AdditionalInformationForSpecificEventType<MinimumValueEventInfoForReport> dips;
        AdditionalInformationEvents& events = dips;
        events.add(1, 0, recorded(2000, 3000, 200.0f), kPeriod, 0);
        events.add(1, 0, recorded(4000, 4100, 180.0f), kPeriod, 0);
        events.add(4, 2, recorded(2000, 2500, 190.0f), kPeriod, 0);
        QCOMPARE(events.count(1, 0), 2);
        // The smaller of 200 and 180, while the duration below is the longer of 1.0 s and 0.1 s:
        // the two may come from different events.
        QCOMPARE(events.value(1, 0), 180.0);
        QCOMPARE(events.maxDurationSeconds(1, 0), 1.0);
        QCOMPARE(events.count(4, 2), 1);
        QCOMPARE(dips.keyCount(), 2);
        // This query creates the accumulator for the new key, so the key count of 2 has to be
        // checked before it.
        QCOMPARE(events.count(2, 3), 0);
        QVERIFY(std::isnan(events.value(2, 3)));
        QCOMPARE(events.maxDurationSeconds(2, 3), 0.0);
        // Three queries for the same unknown key add one accumulator, not three.
        QCOMPARE(dips.keyCount(), 3);
    }
};

VTL_TEST_MAIN_CORE(TstEventInfoForReport)
#include "tst_eventinfoforreport.moc"
