// The day walk of the rapid-voltage-change table: the whole days between the ends of a range,
// the warning of an end day before the begin day, and the days the walk visits.

#include "VtlTest.h"

#include "ReportsRvcDayIterator.h"

#include <QtTest/QtTest>

using namespace Reports;
using namespace Vtl15;

namespace {

// Builds ranges from instants in nanoseconds and compares the day counts and the visited days with
// values worked out by hand. The inner count is the difference of the two day numbers less one,
// and dayCount() adds the two end days back. The walk test then steps through a range with atEnd()
// and next() and collects the day of the month at each stop.
constexpr quint64 kNsPerSecond = 1000000000ULL;
constexpr quint64 kDayNs = 86400ULL * kNsPerSecond;

// Seconds are added to midnight of the date. They must not be negative, as the cast to quint64
// would wrap them to a huge span.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, int seconds)
{
    return Vtl15CmtDateTime::fromDate(year, month, day)
        + Vtl15CmtDateTimeSpan(quint64(seconds) * kNsPerSecond);
}

ReportsRvcDayIterator iterator(Vtl15CmtDateTime begin, Vtl15CmtDateTime end)
{
    return ReportsRvcDayIterator(Vtl15CmtDateTimeRange(begin, end));
}

} // namespace

class TstReportsRvcDayIterator : public QObject
{
    Q_OBJECT

private slots:
    void innerDayCount_data()
    {
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        QTest::addColumn<int>("count");
        const quint64 day = at(2024, 3, 10, 0).nanoseconds();
        // Both ends fall on one day, so the count is 0 - 1 = -1 and dayCount() gives 1.
        QTest::newRow("10:00 to 18:00 of one day")
            << day + 10 * 3600 * kNsPerSecond << day + 18 * 3600 * kNsPerSecond << -1;
        QTest::newRow("1 ns before a day start to the day start") << day - 1 << day << 0;
        // From 23:00 to 00:01 three days later only 49 hours pass, yet the count is 3 - 1 = 2: day
        // numbers decide, not elapsed time.
        QTest::newRow("day n to day n + 3")
            << day + 23 * 3600 * kNsPerSecond << day + 3 * kDayNs + 60 * kNsPerSecond << 2;
        QTest::newRow("seven days apart at day starts") << day << day + 7 * kDayNs << 6;
        QTest::newRow("both ends invalid") << quint64(0) << quint64(0) << -1;
        // 11 January is 10 days after the epoch, which leaves 10 - 1 = 9 days between.
        QTest::newRow("invalid begin counts from 1970-01-01")
            << quint64(0) << at(1970, 1, 11, 5).nanoseconds() << 9;
        QTest::newRow("a month of March") << day - 9 * kDayNs << day + 21 * kDayNs + 1 << 29;
    }

    void innerDayCount()
    {
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        QFETCH(int, count);
        const ReportsRvcDayIterator days = iterator(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end));
        QCOMPARE(days.innerDayCount(), count);
        QCOMPARE(days.dayCount(), count + 2);
        // Asking leaves the iterator where it was.
        QCOMPARE(days.range().begin().nanoseconds(), begin);
        QCOMPARE(days.index(), 0);
    }

    void endBeforeBeginIsLoggedOnce_data()
    {
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        // The plain difference would be 9 - 10 - 1 = -2, but the count expected for a reversed
        // range is -1.
        QTest::newRow("end day before the begin day")
            << at(2024, 3, 10, 60).nanoseconds() << at(2024, 3, 9, 60).nanoseconds();
        // Both ends share a day number here, so the warning has to come from comparing the
        // instants.
        QTest::newRow("end before the begin inside one day")
            << at(2024, 3, 10, 60).nanoseconds() << at(2024, 3, 10, 30).nanoseconds();
        // An invalid end after a valid begin is an end before the begin too.
        QTest::newRow("invalid end") << at(2024, 3, 10, 60).nanoseconds() << quint64(0);
    }

    void endBeforeBeginIsLoggedOnce()
    {
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        // Registered before the iterator exists, so a message from the constructor is caught too.
        // The test fails if no such warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ rFrom: .*rTo: ")));
        const ReportsRvcDayIterator days = iterator(Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end));
        QCOMPARE(days.innerDayCount(), -1);
    }

    void walkVisitsEveryTouchedDay()
    {
        ReportsRvcDayIterator days(
            Vtl15CmtDateTimeRange(at(2024, 2, 28, 3600), at(2024, 3, 1, 60)));
        QList<int> visited;
        for (; !days.atEnd(); days.next()) {
            // The range begins at 01:00, but each stop is a midnight, a whole multiple of 86400 s
            // since the epoch.
            QCOMPARE(days.dayStart().nanoseconds() % kDayNs, quint64(0));
            visited << int(days.day().day);
        }
        // A leap year: 28 and 29 February, then 1 March.
        QCOMPARE(visited, (QList<int>{28, 29, 1}));
    }
};

VTL_TEST_MAIN_CORE(TstReportsRvcDayIterator)
#include "tst_reportsrvcdayiterator.moc"
