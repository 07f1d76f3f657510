/*
 * Exercises a billing zone's dates, weekdays, year and its morning and evening peaks, together
 * with the change signals editors depend on. Peaks are compared in half-hour slots, and they may
 * not overlap while the evening peak is enabled. A setter given the stored value stays silent, but
 * a refused date or time still signals, so that an editor shows the stored value again. Assignment
 * copies the whole state without a signal.
 */
#include "Vtl15CpcBillingZone.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;

// A zone with a morning peak from 07:00 to 10:00 and an evening peak from 17:00 to 20:00.
void setPeaks(Vtl15CpcBillingZone& zone)
{
    // Callers fill in the times while the evening is still off, so the overlap rule does not judge
    // the half-finished peaks between these four calls.
    zone.setTime(Settings::TimeType_FromMorning, QTime(7, 0));
    zone.setTime(Settings::TimeType_ToMorning, QTime(10, 0));
    zone.setTime(Settings::TimeType_FromEvening, QTime(17, 0));
    zone.setTime(Settings::TimeType_ToEvening, QTime(20, 0));
}

} // namespace

// A billing zone of a tariff.
class TstVtl15CpcBillingZone : public QObject
{
    Q_OBJECT

private slots:
    void emptyZone()
    {
        const Vtl15CpcBillingZone zone;
        QVERIFY(zone.dateFrom().isNull() && zone.dateTo().isNull());
        QVERIFY(zone.days().isEmpty());
        QVERIFY(!zone.time(Settings::TimeType_FromMorning).isValid());
        QVERIFY(!zone.zoneOf(3).isValid());
        QVERIFY(!zone.isEnabled());
        QVERIFY(zone.isVisible());
        // A new zone takes the current year, so the expected value is read from the clock.
        QCOMPARE(zone.year(), QDate::currentDate().year());
    }

    void setDates()
    {
        Vtl15CpcBillingZone zone;
        QSignalSpy spy(&zone, &Vtl15Ipg::signalDataChanged);
        zone.setDates(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(zone.date(Settings::DateType_From), QDate(2024, 3, 1));
        QCOMPARE(zone.date(Settings::DateType_To), QDate(2024, 3, 31));
        // The same dates again raise nothing, which keeps the count at 1.
        zone.setDates(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(spy.count(), 1);
        // A last day before the first is refused; editors are told to show what is stored.
        zone.setDates(QDate(2024, 5, 1), QDate(2024, 4, 30));
        QCOMPARE(zone.dateFrom(), QDate(2024, 3, 1));
        // The refused pair changed no date, yet it counts as the second signal. Both dates are
        // refused together: the begin stays at March 1 as well.
        QCOMPARE(spy.count(), 2);
        // A zone of a single day is valid; just an end before the begin is refused.
        zone.setDates(QDate(2024, 6, 1), QDate(2024, 6, 1));
        QCOMPARE(zone.dateTo(), QDate(2024, 6, 1));
        QCOMPARE(spy.count(), 3);
    }

    void daysAndYear()
    {
        Vtl15CpcBillingZone zone;
        QSignalSpy spy(&zone, &Vtl15Ipg::signalDataChanged);
        const QSet<Qt::DayOfWeek> weekdays = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                              Qt::Friday};
        zone.setDays(weekdays);
        zone.setDays(weekdays);
        QTest::ignoreMessage(QtWarningMsg, "Invalid day of week 0");
        // Qt::DayOfWeek runs from 1 to 7. The stored days stay the five weekdays, so this call
        // logs but does not signal.
        zone.setDays(weekdays + QSet<Qt::DayOfWeek>{Qt::DayOfWeek(0)});
        QCOMPARE(zone.days(), weekdays);
        zone.setYear(2023);
        zone.setYear(2023);
        // One signal for the days and one for the year; the repeats and the bad day add none.
        QCOMPARE(spy.count(), 2);
    }

    void overlappingTimeIsPutBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("kept");
        // The end of a peak is exclusive, so a morning until 17:00 and an evening from 17:00 just
        // touch.
        QTest::newRow("morning end before evening")
            << int(Settings::TimeType_ToMorning) << QTime(17, 0) << true;
        // The morning would take the slot 17:00 to 17:30, which is the first one of the evening.
        QTest::newRow("morning end into evening")
            << int(Settings::TimeType_ToMorning) << QTime(17, 30) << false;
        // 9:59 lies in the slot 9:30 to 10:00, still part of the morning, so one minute before the
        // end is already a conflict.
        QTest::newRow("same half hour slot counts")
            << int(Settings::TimeType_FromEvening) << QTime(9, 59) << false;
        QTest::newRow("evening start at morning end")
            << int(Settings::TimeType_FromEvening) << QTime(10, 0) << true;
        // An end before the start runs past midnight: 17:00 to 7:30 reaches the morning slot 7:00
        // to 7:30.
        QTest::newRow("evening wraps into morning")
            << int(Settings::TimeType_ToEvening) << QTime(7, 30) << false;
        QTest::newRow("evening wraps to morning start")
            << int(Settings::TimeType_ToEvening) << QTime(7, 0) << true;
    }

    void overlappingTimeIsPutBack()
    {
        QFETCH(int, type);
        QFETCH(QTime, time);
        QFETCH(bool, kept);
        Vtl15CpcBillingZone zone;
        setPeaks(zone);
        // Enabled after the peaks are set, because a conflicting time is put back only while the
        // evening is on.
        zone.setEnabled(true);
        // Read before the change, as it is the value a refused time must fall back to.
        const QTime old = zone.time(type);
        QSignalSpy spy(&zone, &Vtl15Ipg::signalDataChanged);
        zone.setTime(type, time);
        QCOMPARE(zone.time(type), kept ? time : old);
        // One signal in both outcomes: for the new time, or to make editors drop the refused one.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!zone.peaksOverlap());
    }

    void overlapAllowedWhileEveningIsOff()
    {
        Vtl15CpcBillingZone zone;
        setPeaks(zone);
        zone.setTime(Settings::TimeType_FromEvening, QTime(8, 0));
        QCOMPARE(zone.time(Settings::TimeType_FromEvening), QTime(8, 0));
        // The evening 8:00 to 20:00 covers the morning's last two hours. The overlap is stored and
        // can be queried while the evening is off.
        QVERIFY(zone.peaksOverlap());

        // Switching the evening on empties the conflicting evening peak.
        QSignalSpy spy(&zone, &Vtl15Ipg::signalDataChanged);
        zone.setEnabled(true);
        // The flag and both evening times change, but listeners hear of it once.
        QCOMPARE(spy.count(), 1);
        QVERIFY(zone.isEnabled());
        // Start and end both move to the morning's start at 7:00; equal times make an empty peak,
        // which cannot overlap.
        QCOMPARE(zone.time(Settings::TimeType_FromEvening), QTime(7, 0));
        QCOMPARE(zone.time(Settings::TimeType_ToEvening), QTime(7, 0));
        QVERIFY(!zone.peaksOverlap());
        zone.setEnabled(true);
        QCOMPARE(spy.count(), 1);
    }

    void badTimeTypeAndEqualTime()
    {
        Vtl15CpcBillingZone zone;
        setPeaks(zone);
        QSignalSpy spy(&zone, &Vtl15Ipg::signalDataChanged);
        // An equal time is silent, unlike a conflicting one, which signals even though nothing is
        // stored.
        zone.setTime(Settings::TimeType_FromMorning, QTime(7, 0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid time type 4");
        zone.setTime(4, QTime(1, 0));
        QVERIFY(!zone.time(4).isValid());
        QCOMPARE(spy.count(), 0);
    }

    void assignmentCopiesSilently()
    {
        Vtl15CpcBillingZone source;
        setPeaks(source);
        // These peaks do not overlap, so enabling leaves the evening in place and the 20:00
        // checked after the copy is still there.
        source.setEnabled(true);
        source.setDates(QDate(2022, 1, 1), QDate(2022, 12, 31));
        source.setYear(2022);
        source.setDays({Qt::Sunday});
        // Zones start out visible and not enabled, so both flags are set to the opposite here;
        // otherwise a forgotten copy would go unnoticed.
        source.setVisible(false);
        Vtl15CpcBillingZone target;
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QCOMPARE(target.year(), 2022);
        QCOMPARE(target.dateTo(), QDate(2022, 12, 31));
        QCOMPARE(target.days(), QSet<Qt::DayOfWeek>{Qt::Sunday});
        QCOMPARE(target.time(Settings::TimeType_ToEvening), QTime(20, 0));
        QVERIFY(target.isEnabled() && !target.isVisible());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpcBillingZone)
#include "tst_vtl15cpcbillingzone.moc"
