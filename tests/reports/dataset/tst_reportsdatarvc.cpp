// The rapid-voltage-change record: counts and extremes per wire and power class, the events per
// calendar day, the local ends of the range and the day operations.

#include "VtlTest.h"

#include "ReportsDataRvc.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;
using namespace Vtl15;

namespace {

// Feeds events to a record that counts them and keeps their extremes per wire and power class,
// files them by calendar day and tells which days its range touches. Time points come from at(), a
// date plus seconds, and spans are given in nanoseconds, so this factor links the two. Where a
// range is passed to the constructor, a signed local offset in nanoseconds comes first; it is 0
// except in the test of the local ends.
constexpr quint64 kNsPerSecond = 1000000000ULL;

// The seconds count from the start of the given day, so 10 * 3600 means 10:00 and 86399 means
// 23:59:59. They must not be negative: the cast to quint64 would turn -1 into a huge span.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, int seconds)
{
    return Vtl15CmtDateTime::fromDate(year, month, day)
        + Vtl15CmtDateTimeSpan(quint64(seconds) * kNsPerSecond);
}

} // namespace

class TstReportsDataRvc : public QObject
{
    Q_OBJECT

private slots:
    void events()
    {
        ReportsDataRvc record;
        // With no events the count is a known 0.0, but there is no largest change or duration, so
        // both extremes are NaN.
        QCOMPARE(record.count(Wire_L1, standardReport), 0.0);
        QVERIFY(std::isnan(record.maxDeltaU(Wire_L1, standardReport)));
        QVERIFY(std::isnan(record.maxDurationSeconds(Wire_L1, standardReport)));
        // Wire_PE has no entry yet, so even its count is NaN rather than 0.0.
        QVERIFY(std::isnan(record.count(Wire_PE, standardReport)));
        QVERIFY(!record.isEvaluated(Wire_L2, powerOverZero));

        // The first event has the larger change (3.1) and the second the longer duration (1.5 s
        // against 0.5 s). Expecting 3.1 together with 1.5 shows that each maximum is kept
        // separately and not taken from one event.
        record.addEvent(Wire_L2, powerOverZero, Vtl15CmtDateTimeSpan(kNsPerSecond / 2), 3.1);
        record.addEvent(Wire_L2, powerOverZero, Vtl15CmtDateTimeSpan(3 * kNsPerSecond / 2), 2.5);
        QCOMPARE(record.count(Wire_L2, powerOverZero), 2.0);
        QCOMPARE(record.maxDeltaU(Wire_L2, powerOverZero), 3.1);
        QCOMPARE(record.maxDurationSeconds(Wire_L2, powerOverZero), 1.5);
        QCOMPARE(record.count(Wire_L2, powerUnderZero), 0.0);

        // A wire not entered before is entered on first use.
        record.addEvent(Wire_PE, standardReport, Vtl15CmtDateTimeSpan(2 * kNsPerSecond), 4.0);
        QCOMPARE(record.count(Wire_PE, standardReport), 1.0);
        QCOMPARE(record.maxDeltaU(Wire_PE, standardReport), 4.0);
        QCOMPARE(record.maxDurationSeconds(Wire_PE, standardReport), 2.0);
    }

    // The days the range touches, both ends of the range and of each day included.
    void dayInRange_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("inRange");
        // 30 April ends at 00:00 on 1 May, ten hours before the range starts, so they share no
        // instant.
        QTest::newRow("the day before a start at 10:00") << 4 << 30 << false;
        QTest::newRow("the first day") << 5 << 1 << true;
        // 2 May shares just its first instant with the range, and that is enough because both ends
        // are included.
        QTest::newRow("the day whose 00:00 ends the range") << 5 << 2 << true;
        QTest::newRow("the day after") << 5 << 3 << false;
    }
    void dayInRange()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, inRange);
        const ReportsDataRvc record(
            0, Vtl15CmtDateTimeRange(at(2021, 5, 1, 10 * 3600), at(2021, 5, 2, 0)));
        QCOMPARE(
            record.dayInRange(ReportsDataRvc::Day::of(at(2021, quint8(month), quint8(day), 0))),
            inRange);
        // A range that starts at 00:00 touches the day before.
        const ReportsDataRvc fromMidnight(
            0, Vtl15CmtDateTimeRange(at(2021, 5, 1, 0), at(2021, 5, 1, 60)));
        // Here the end of 30 April and the start of the range are the same instant, 00:00 on 1
        // May.
        QVERIFY(fromMidnight.dayInRange(ReportsDataRvc::Day::of(at(2021, 4, 30, 0))));
    }

    void previousDayAcrossMonthsAndYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("previousYear");
        QTest::addColumn<int>("previousMonth");
        QTest::addColumn<int>("previousDay");
        QTest::newRow("leap year") << 2020 << 3 << 1 << 2020 << 2 << 29;
        // All three fields change in this step, so carrying the month without the year would fail
        // here.
        QTest::newRow("new year") << 2021 << 1 << 1 << 2020 << 12 << 31;
    }
    void previousDayAcrossMonthsAndYears()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, previousYear);
        QFETCH(int, previousMonth);
        QFETCH(int, previousDay);
        const ReportsDataRvc::Day previous = ReportsDataRvc::previousDay(
            ReportsDataRvc::Day::of(at(quint16(year), quint8(month), quint8(day), 0)));
        QCOMPARE(int(previous.year), previousYear);
        QCOMPARE(int(previous.month), previousMonth);
        QCOMPARE(int(previous.day), previousDay);
        // The order must compare the year first, then the month: 31 December 2020 comes before 1
        // January 2021 although its month and day numbers are larger.
        QVERIFY(previous
                < ReportsDataRvc::Day::of(at(quint16(year), quint8(month), quint8(day), 0)));
    }

    void days()
    {
        ReportsDataRvc record(0, Vtl15CmtDateTimeRange(at(2021, 5, 1, 0), at(2021, 5, 2, 3600)));
        // These events lie two seconds apart, at 23:59:59 on 1 May and 00:00:01 on 2 May, and must
        // still be counted under different days.
        record.addDayEvent(Wire_L1, standardReport, at(2021, 5, 1, 86399));
        record.addDayEvent(Wire_L1, standardReport, at(2021, 5, 2, 1));
        const auto events = record.dayEvents();
        QCOMPARE(events.size(), 2);
        for (const auto& counts : events)
            QCOMPARE(counts.value(qMakePair(int(Wire_L1), int(standardReport))), 1);
        const ReportsDataRvc::Day first = ReportsDataRvc::Day::of(at(2021, 5, 1, 7));
        QVERIFY(record.containsDay(first));
        QVERIFY(first < ReportsDataRvc::Day::of(at(2021, 5, 2, 0)));
        QVERIFY(record.dayInRange(first));
        // The range ends at 01:00 on 2 May, so 3 May lies between it and this day and no shared
        // end can bring it in.
        QVERIFY(!record.dayInRange(ReportsDataRvc::Day::of(at(2021, 5, 4, 0))));

        // 2021 is not a leap year, so the step from 1 March lands on the 28th; the leap case is a
        // row of the table above.
        const ReportsDataRvc::Day previous =
            ReportsDataRvc::previousDay(ReportsDataRvc::Day::of(at(2021, 3, 1, 0)));
        QCOMPARE(int(previous.year), 2021);
        QCOMPARE(int(previous.month), 2);
        QCOMPARE(int(previous.day), 28);
        QVERIFY(!ReportsDataRvc::dayText(first).isEmpty());
    }

    void localEnds()
    {
        const Vtl15CmtDateTimeRange range(at(1970, 1, 1, 3600), at(1970, 1, 1, 7200));
        const qint64 twoHours = qint64(7200) * qint64(kNsPerSecond);
        const ReportsDataRvc ahead(twoHours, range);
        // The offset is added to the start: 3600 s + 7200 s = 10800 s, which is 03:00.
        QCOMPARE(ahead.localStart(), at(1970, 1, 1, 3 * 3600));
        const ReportsDataRvc behind(-twoHours, range);
        // 01:00 less two hours would lie an hour before the zero of an unsigned count, which would
        // wrap to a huge value. The start is expected to stop at 0 instead, while the end, 7200 s
        // - 7200 s, reaches 0 exactly.
        QCOMPARE(behind.localStart().nanoseconds(), quint64(0));
        QCOMPARE(behind.localEnd().nanoseconds(), quint64(0));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataRvc)
#include "tst_reportsdatarvc.moc"
