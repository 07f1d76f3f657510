// ctest-variants: dst
// The R18 recording periods: wall-clock fields without a time offset, and a round trip that
// gives the document's local date-times back in every time zone.

#include "VtlTest.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18Periods.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

using Interval = Vtl15CmgR35Consts::RegIntervalNumber;

// Wall-clock fields of a date-time, whatever its time spec.
QString fieldsOf(const QDateTime& dateTime)
{
    return dateTime.date().toString(Qt::ISODate) + QLatin1Char(' ')
        + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

class TstVtl15CasR18Periods : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Vtl15CpsPeriods::setPeriodTimeOffset(0); }

    // Local date-times in summer and in winter (and across the change to summer time) go to
    // the record as their wall-clock fields and come back equal, spec included. The period
    // time offset of the R35 family plays no part.
    void roundTripKeepsLocalTimes_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("summer") << QDate(2024, 5, 17);
        QTest::newRow("winter") << QDate(2024, 1, 8);
        QTest::newRow("week of the change to summer time") << QDate(2024, 3, 28);
    }

    void roundTripKeepsLocalTimes()
    {
        QFETCH(QDate, day);
        Vtl15CpsPeriods::setPeriodTimeOffset(3600);
        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        for (int p = 1; p <= 4; ++p) {
            Vtl15CpsSinglePeriod& period = periods.period(p);
            period.startDateTime().setValue(QDateTime(day.addDays(p - 1), QTime(10, 0)));
            period.stopDateTime().setValue(QDateTime(day.addDays(p), QTime(12, 30, 15)));
            period.setStartEnabled(p % 2 == 1);
            period.setStopEnabled(p >= 3);
        }

        OqtMeterRecordingConfiguration record;
        Vtl15CasR18Periods().write(record, periods);
        for (int p = 1; p <= 4; ++p) {
            const Vtl15CmsTimeInterval interval = record.registrationInterval(Interval(p));
            QCOMPARE(fieldsOf(interval.start().toQDateTime()),
                     fieldsOf(QDateTime(day.addDays(p - 1), QTime(10, 0))));
            QCOMPARE(fieldsOf(interval.stop().toQDateTime()),
                     fieldsOf(QDateTime(day.addDays(p), QTime(12, 30, 15))));
        }

        const Vtl15CpsGeneral otherGeneral;
        Vtl15CpsPeriods back(&otherGeneral);
        Vtl15CasR18Periods().read(back, record);
        for (int p = 1; p <= 4; ++p) {
            const Vtl15CpsSinglePeriod& period = back.period(p);
            QCOMPARE(period.startDateTime().value(), periods.period(p).startDateTime().value());
            QCOMPARE(period.startDateTime().timeSpec(), Qt::LocalTime);
            QCOMPARE(period.stopDateTime().value(), periods.period(p).stopDateTime().value());
            QCOMPARE(period.isStartEnabled(), p % 2 == 1);
            QCOMPARE(period.isStopEnabled(), p >= 3);
        }
    }

    // An unset record boundary (time stamp 0) reads as an invalid date-time, not as 1970.
    void unsetBoundaryReadsInvalid()
    {
        OqtMeterRecordingConfiguration record;
        record.setRegistrationInterval(
            Interval(2), Vtl15CmsTimeInterval(Vtl15CmtDateTime(), Vtl15CmtDateTime()));
        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        periods.period(2).startDateTime().setValue(QDateTime(QDate(2024, 1, 1), QTime(1, 0)));
        Vtl15CasR18Periods().read(periods, record);
        QVERIFY(!periods.period(2).startDateTime().isValid());
        QVERIFY(!periods.period(2).stopDateTime().isValid());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Periods)
#include "tst_vtl15casr18periods.moc"
