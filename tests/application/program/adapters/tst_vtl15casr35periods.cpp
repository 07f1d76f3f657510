// ctest-variants: dst
#include "VtlTest.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35Periods.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

using Interval = Vtl15CmgR35Consts::RegIntervalNumber;

const QDate kDay(2024, 5, 17);

// Wall-clock fields of a date-time, whatever its time spec.
QString fieldsOf(const QDateTime& dateTime)
{
    return dateTime.date().toString(Qt::ISODate) + QLatin1Char(' ')
        + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

class TstVtl15CasR35Periods : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Vtl15CpsPeriods::setPeriodTimeOffset(0); }

    void movesByTheTimeOffset_data()
    {
        QTest::addColumn<int>("offsetS");
        QTest::addColumn<int>("timeSpec");
        QTest::addColumn<QString>("recordStart");
        QTest::newRow("no offset") << 0 << int(Qt::UTC) << QStringLiteral("2024-05-17 10:00:00");
        QTest::newRow("one hour") << 3600 << int(Qt::UTC) << QStringLiteral("2024-05-17 11:00:00");
        QTest::newRow("one hour, local time")
            << 3600 << int(Qt::LocalTime) << QStringLiteral("2024-05-17 11:00:00");
        QTest::newRow("back over midnight")
            << -11 * 3600 << int(Qt::UTC) << QStringLiteral("2024-05-16 23:00:00");
    }

    // 10:00 in the document is stored moved by the offset and read back as 10:00; the flags and
    // the stop travel with it, for each of the four periods.
    void movesByTheTimeOffset()
    {
        QFETCH(int, offsetS);
        QFETCH(int, timeSpec);
        QFETCH(QString, recordStart);
        Vtl15CpsPeriods::setPeriodTimeOffset(offsetS);
        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        for (int p = 1; p <= 4; ++p) {
            Vtl15CpsSinglePeriod& period = periods.period(p);
            period.startDateTime().setValue(
                QDateTime(kDay, QTime(10, 0), Qt::TimeSpec(timeSpec)).addDays(p - 1));
            period.stopDateTime().setValue(
                QDateTime(kDay.addDays(p), QTime(12, 30, 15), Qt::TimeSpec(timeSpec)));
            period.setStartEnabled(p % 2 == 1);
            period.setStopEnabled(p >= 3);
        }

        OqtMeterRecordingConfiguration record;
        Vtl15CasR35Periods().write(record, periods);
        const Vtl15CmsTimeInterval first = record.registrationInterval(Interval(1));
        QCOMPARE(fieldsOf(first.start().toQDateTime()), recordStart);
        QVERIFY(first.startEnabled());
        QVERIFY(!first.stopEnabled());

        const Vtl15CpsGeneral otherGeneral;
        Vtl15CpsPeriods back(&otherGeneral);
        Vtl15CasR35Periods().read(back, record);
        for (int p = 1; p <= 4; ++p) {
            const Vtl15CpsSinglePeriod& period = back.period(p);
            QCOMPARE(fieldsOf(period.startDateTime()),
                     fieldsOf(QDateTime(kDay.addDays(p - 1), QTime(10, 0))));
            QCOMPARE(fieldsOf(period.stopDateTime()),
                     fieldsOf(QDateTime(kDay.addDays(p), QTime(12, 30, 15))));
            // The fields come back as local time, so a local period is the same instant again.
            QCOMPARE(period.startDateTime().timeSpec(), Qt::LocalTime);
            if (timeSpec == int(Qt::LocalTime))
                QCOMPARE(QDateTime(period.startDateTime()),
                         QDateTime(kDay.addDays(p - 1), QTime(10, 0), Qt::LocalTime));
            QCOMPARE(period.isStartEnabled(), p % 2 == 1);
            QCOMPARE(period.isStopEnabled(), p >= 3);
        }
    }

    // The analyzer's clock is not this machine's: a boundary at a wall-clock time that this
    // machine's zone skips (the hour its clocks go forward) or repeats (the hour they go back)
    // goes back to the analyzer as it was read.
    void boundaryAtAZoneChangeGoesBackUnchanged_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("offsetS");
        QTest::newRow("skipped hour") << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC) << 0;
        QTest::newRow("skipped hour, start of it")
            << QDateTime(QDate(2024, 3, 31), QTime(2, 0), Qt::UTC) << 0;
        QTest::newRow("skipped hour after the offset")
            << QDateTime(QDate(2024, 3, 31), QTime(3, 15), Qt::UTC) << 3600;
        QTest::newRow("repeated hour")
            << QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::UTC) << 0;
        QTest::newRow("an ordinary hour")
            << QDateTime(QDate(2024, 3, 31), QTime(4, 30), Qt::UTC) << 0;
    }

    void boundaryAtAZoneChangeGoesBackUnchanged()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, offsetS);
        Vtl15CpsPeriods::setPeriodTimeOffset(offsetS);
        const Vtl15CmtDateTime recorded = Vtl15CmtDateTime::fromQDateTime(start);
        const Vtl15CmtDateTime recordedStop = Vtl15CmtDateTime::fromQDateTime(start.addSecs(600));
        OqtMeterRecordingConfiguration read;
        read.setRegistrationInterval(Interval(3),
                                     Vtl15CmsTimeInterval(recorded, recordedStop, true, true));

        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        Vtl15CasR35Periods().read(periods, read);
        // The document holds the reading as a date-time its settings file can write.
        const QDateTime shown = periods.period(3).startDateTime();
        QVERIFY(shown.isValid());
        QCOMPARE(fieldsOf(shown), fieldsOf(start.addSecs(-offsetS)));
        OqtMeterRecordingConfiguration sent;
        Vtl15CasR35Periods().write(sent, periods);

        const Vtl15CmsTimeInterval back = sent.registrationInterval(Interval(3));
        QCOMPARE(back.start().toLogString(), recorded.toLogString());
        QCOMPARE(back.stop().toLogString(), recordedStop.toLogString());
        QVERIFY(back.startEnabled());
        QVERIFY(back.stopEnabled());
    }

    // An unset record boundary (time stamp 0) reads as an invalid date-time, not as 1970.
    void unsetBoundaryReadsInvalid()
    {
        Vtl15CpsPeriods::setPeriodTimeOffset(3600);
        OqtMeterRecordingConfiguration record;
        record.setRegistrationInterval(
            Interval(2), Vtl15CmsTimeInterval(Vtl15CmtDateTime(), Vtl15CmtDateTime()));
        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods periods(&general);
        Vtl15CasR35Periods().read(periods, record);
        QVERIFY(!periods.period(2).startDateTime().isValid());
        QVERIFY(!periods.period(2).stopDateTime().isValid());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35Periods)
#include "tst_vtl15casr35periods.moc"
