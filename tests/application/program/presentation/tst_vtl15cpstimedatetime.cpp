// ctest-variants: dst
#include "Vtl15CpsTimeDateTime.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// The analyzer clock of the settings presenter.
class TstVtl15CpsTimeDateTime : public QObject
{
    Q_OBJECT

private slots:
    // Values to be sent to the analyzer are stored and can be read back but emit nothing. Values
    // that came from the analyzer, and the user's time, do signal.
    void analyzerSideSignalsRequestSideDoesNot()
    {
        Vtl15CpsTimeDateTime clock;
        QSignalSpy spy(&clock, &Vtl15Ipg::signalDataChanged);
        const QDateTime stamp(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

        clock.setSendDateTime(stamp);
        clock.setRequestedTimeZone(120);
        clock.setRequestedDst(true);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(clock.sendDateTime().value(), stamp);
        QCOMPARE(clock.requestedTimeZone(), 120);
        QVERIFY(clock.requestedDst());

        clock.setAnalyzerDateTime(stamp);
        clock.setAnalyzerDateTime(stamp);
        clock.setTimeZone(60);
        clock.setTimeZone(60);
        clock.setDst(true);
        clock.setDst(true);
        clock.setUserDateTime(stamp);
        // Analyzer time, zone, summer time and user time signal once each; the three repeated
        // writes are silent.
        QCOMPARE(spy.count(), 4);
    }

    // The offset is what must be added to local time to get UTC, so its sign is opposite to the
    // zone's. Summer time adds 60 minutes: for +05:45 that is -(345 + 60) * 60 = -24300.
    void utcOffset_data()
    {
        QTest::addColumn<int>("zoneMinutes");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<qint64>("offsetSeconds");
        QTest::newRow("UTC") << 0 << false << qint64(0);
        QTest::newRow("+01:00") << 60 << false << qint64(-3600);
        QTest::newRow("+01:00 summer") << 60 << true << qint64(-7200);
        QTest::newRow("-04:30") << -270 << false << qint64(16200);
        QTest::newRow("+05:45 summer") << 345 << true << qint64(-24300);
    }

    void utcOffset()
    {
        QFETCH(int, zoneMinutes);
        QFETCH(bool, dst);
        QFETCH(qint64, offsetSeconds);
        Vtl15CpsTimeDateTime clock;
        clock.setTimeZone(zoneMinutes);
        clock.setDst(dst);
        QCOMPARE(clock.utcOffsetSeconds(), offsetSeconds);

        // Marked as UTC so that the time zone of the host cannot affect addSecs. With zone 60 and
        // summer time, 03:30 becomes 01:30.
        const QDateTime local(QDate(2024, 3, 31), QTime(3, 30), Qt::UTC);
        clock.setAnalyzerDateTime(local);
        QCOMPARE(clock.analyzerUtcDateTime(), local.addSecs(offsetSeconds));
    }

    void copyKeepsBothSides()
    {
        Vtl15CpsTimeDateTime clock;
        clock.setTimeZone(-300);
        clock.setRequestedDst(true);
        clock.setUserDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
        // The copy constructor must take over the analyzer side, the request side and the user
        // time alike.
        const Vtl15CpsTimeDateTime copy(clock);
        QCOMPARE(copy.timeZone(), -300);
        QVERIFY(copy.requestedDst());
        QCOMPARE(copy.userDateTime().value(), clock.userDateTime().value());

        // The copy is bound like the original: its members still report up.
        Vtl15CpsTimeDateTime target;
        // Attached before the assignment, so the count of 0 covers the assignment itself.
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = clock;
        QCOMPARE(spy.count(), 0);
        target.setUserDateTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(spy.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsTimeDateTime)
#include "tst_vtl15cpstimedatetime.moc"
