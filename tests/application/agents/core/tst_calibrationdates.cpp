/*
 * Checks from which day a calibration counts as expired and from which day its reminder is due.
 * Each data row gives a calibration date, two period codes and a day to treat as today, so the
 * results don't depend on the clock. Most rows sit on or next to a boundary, because an error of
 * one day would show only there.
 */
#include "CalibrationDates.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

class TstCalibrationDates : public QObject
{
    Q_OBJECT

private slots:
    void dueAndReminder_data()
    {
        QTest::addColumn<QDate>("calibration");
        // Codes as the rows use them: 0 is six months, 1 is twelve, 2 is eighteen and 3 is
        // twenty-four.
        QTest::addColumn<int>("period");
        // The time before the due date at which the reminder starts: 0 is one week, 1 is two weeks
        // and 2 is one month.
        QTest::addColumn<int>("remainder");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("reminded");
        const QDate date(2025, 1, 31);
        QTest::newRow("fresh") << date << 1 << 0 << QDate(2025, 6, 1) << false << false;
        QTest::newRow("week before due, weekly reminder")
            << date << 1 << 0 << QDate(2026, 1, 24) << false << true;
        QTest::newRow("eight days before due")
            << date << 1 << 0 << QDate(2026, 1, 23) << false << false;
        // The due day itself already counts as expired, and the reminder stays on.
        QTest::newRow("on the due date") << date << 1 << 0 << QDate(2026, 1, 31) << true << true;
        QTest::newRow("six months, end of month")
            << date << 0 << 2 << QDate(2025, 7, 30) << false << true;
        QTest::newRow("six months due") << date << 0 << 2 << QDate(2025, 7, 31) << true << true;
        // Twenty-four months from 2025-01-31 is 2027-01-31; fourteen days earlier is 2027-01-17,
        // the first reminded day, so the 16th in the next row is not.
        QTest::newRow("two weeks") << date << 3 << 1 << QDate(2027, 1, 17) << false << true;
        QTest::newRow("two weeks and a day")
            << date << 3 << 1 << QDate(2027, 1, 16) << false << false;
        QTest::newRow("18 months") << date << 2 << 0 << QDate(2026, 7, 31) << true << true;
        // Twelve months, reminded a month before: due 2025-03-15, reminded from 2025-02-15.
        const QDate march(2024, 3, 15);
        QTest::newRow("the day before the reminder")
            << march << 1 << 2 << QDate(2025, 2, 14) << false << false;
        QTest::newRow("the reminder day") << march << 1 << 2 << QDate(2025, 2, 15) << false << true;
        QTest::newRow("the day before due")
            << march << 1 << 2 << QDate(2025, 3, 14) << false << true;
        QTest::newRow("the due day") << march << 1 << 2 << QDate(2025, 3, 15) << true << true;
        // A leap day ends its twelve months on the last day of February.
        QTest::newRow("leap day, the day before due")
            << QDate(2024, 2, 29) << 1 << 0 << QDate(2025, 2, 27) << false << true;
        QTest::newRow("leap day, due")
            << QDate(2024, 2, 29) << 1 << 0 << QDate(2025, 2, 28) << true << true;
    }
    void dueAndReminder()
    {
        QFETCH(QDate, calibration);
        QFETCH(int, period);
        QFETCH(int, remainder);
        QFETCH(QDate, today);
        QFETCH(bool, expired);
        QFETCH(bool, reminded);
        Vtl15CpcAnalyzerBase periods;
        // The row's number is cast straight to the enumerator, so renumbering either enum changes
        // what the rows test.
        periods.setCalibrationPeriod(Vtl15CpcAnalyzerBase::CalibrationPeriod(period));
        periods.setRemainderPeriod(Vtl15CpcAnalyzerBase::RemainderPeriod(remainder));
        const Vtl15CmtDateTime stamp = Vtl15CmtDateTime::fromQDate(calibration);
        QCOMPARE(isCalibrationDateExpired(stamp, periods, today), expired);
        QCOMPARE(isCalibrationReminderDateDue(stamp, periods, today), reminded);
    }

    void unknownDateIsExpiredWithoutReminder()
    {
        Vtl15CpcAnalyzerBase periods;
        // Without a date, expired is true and reminded is false, whereas on a due day both are
        // true. A caller can't derive one answer from the other.
        QVERIFY(isCalibrationDateExpired(Vtl15CmtDateTime(), periods, QDate(2025, 1, 1)));
        QVERIFY(!isCalibrationReminderDateDue(Vtl15CmtDateTime(), periods, QDate(2025, 1, 1)));
    }
};

VTL_TEST_MAIN_CORE(TstCalibrationDates)
#include "tst_calibrationdates.moc"
