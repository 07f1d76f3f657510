#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "VtlTest.h"

using namespace Vtl15;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

// The time-out and repeat tables of the TCP links: production values, keys outside the tables,
// and a test's change put back.
class TstVtl15CctTcpSocketSettingsTracker : public QObject
{
    Q_OBJECT

private slots:
    void timeoutsStartWithProductionValues_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("milliseconds");
        QTest::newRow("connect") << int(Tracker::Timeout_Connect) << 5000u;
        QTest::newRow("disconnect") << int(Tracker::Timeout_Disconnect) << 5000u;
        QTest::newRow("after disconnect") << int(Tracker::Timeout_AfterDisconnect) << 2000u;
        QTest::newRow("answer") << int(Tracker::Timeout_Answer) << 10000u;
        QTest::newRow("reconnect window") << int(Tracker::Timeout_ReconnectWindow) << 120000u;
        QTest::newRow("reconnect attempt") << int(Tracker::Timeout_ReconnectAttempt) << 5000u;
        QTest::newRow("reconnect step") << int(Tracker::Timeout_ReconnectStep) << 500u;
        QTest::newRow("outside the table") << 99 << 0u;
    }

    void timeoutsStartWithProductionValues()
    {
        QFETCH(int, key);
        QFETCH(uint, milliseconds);
        Tracker tracker;
        QCOMPARE(tracker.timeout(Tracker::Timeout(key)), milliseconds);
    }

    void retriesStartWithProductionValues()
    {
        Tracker tracker;
        QCOMPARE(tracker.retries(Tracker::Retry_InvalidCrc), 2u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 2u);
        QCOMPARE(tracker.retries(Tracker::Retry(99)), 1u);
    }

    void changesArePutBack()
    {
        Tracker tracker;
        tracker.setTimeout(Tracker::Timeout_Answer, 20);
        tracker.setRetries(Tracker::Retry_TimedOut, 5);
        QCOMPARE(tracker.timeout(Tracker::Timeout_Answer), 20u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 5u);
        tracker.restoreDefaults();
        QCOMPARE(tracker.timeout(Tracker::Timeout_Answer), 10000u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 2u);
    }
};

QTEST_GUILESS_MAIN(TstVtl15CctTcpSocketSettingsTracker)
#include "tst_vtl15ccttcpsocketsettingstracker.moc"
