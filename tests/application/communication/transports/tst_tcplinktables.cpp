// The default waits and repeats of the TCP links, kind by kind, and what a kind without a row
// gives.

#include "VtlTest.h"

#include "TcpLinkTables.h"

using namespace Vtl15;

// The tables are asked through the plain lookup functions, without a tracker object.
class TstTcpLinkTables : public QObject
{
    Q_OBJECT

private slots:
    void timeouts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("milliseconds");
        // The index is the kind: kind 3 must give 10000 and kind 6 must give 500, so the order
        // here has to follow the kinds.
        const uint expected[] = {5000, 5000, 2000, 10000, 120000, 5000, 500};
        for (int kind = 0; kind < 7; ++kind)
            QTest::addRow("kind %d", kind) << kind << expected[kind];
        // Kind 7 lies one past the last expected row and -1 below the first; both must give a wait
        // of 0.
        QTest::newRow("kind 7 has no row") << 7 << 0u;
        QTest::newRow("kind -1 has no row") << -1 << 0u;
    }

    void timeouts()
    {
        QFETCH(int, kind);
        QFETCH(uint, milliseconds);
        QCOMPARE(tcpTimeoutMs(defaultTcpTimeoutsMs(), kind), milliseconds);
    }

    void retries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("count");
        QTest::newRow("kind 0") << 0 << 2u;
        QTest::newRow("kind 1") << 1 << 2u;
        // A kind without a repeat row gives 1, where a kind without a wait gives 0.
        QTest::newRow("kind 5 has no row") << 5 << 1u;
    }

    void retries()
    {
        QFETCH(int, kind);
        QFETCH(uint, count);
        QCOMPARE(tcpRetries(defaultTcpRetries(), kind), count);
    }
};

QTEST_GUILESS_MAIN(TstTcpLinkTables)
#include "tst_tcplinktables.moc"
