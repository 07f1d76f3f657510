// The position of a chunked transfer: moves within the file are taken, moves out of it refused.
#include "Vtl15CmpSeekInfo.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CmpSeekInfo : public QObject
{
    Q_OBJECT

private slots:
    void move_data()
    {
        QTest::addColumn<QList<qint64>>("moves");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("refused");
        QTest::newRow("to the end in blocks")
            << QList<qint64>{4096, 4096, 1808} << qint64(10000) << 0;
        // The first move lands on 4096. The second would reach 12288, beyond 10000, so it is
        // dropped whole, not cut at the end, and the position stays 4096.
        QTest::newRow("beyond the end") << QList<qint64>{4096, 8192} << qint64(4096) << 1;
        // The refused step leaves the position at 0, so the following move of 10 is still taken
        // and ends at 10.
        QTest::newRow("before the start") << QList<qint64>{-1, 10} << qint64(10) << 1;
        QTest::newRow("back and forth") << QList<qint64>{5000, -1000} << qint64(4000) << 0;
    }

    void move()
    {
        QFETCH(QList<qint64>, moves);
        QFETCH(qint64, position);
        QFETCH(int, refused);
        Vtl15CmpSeekInfo seek(10000);
        // Expectations are queued before the moves, one per refused move, since QTest fails a test
        // whose expected message never arrives.
        for (int i = 0; i < refused; ++i)
            QTest::ignoreMessage(QtWarningMsg, "Invalid movement value.");
        for (const qint64 distance : moves)
            seek.move(distance);
        QCOMPARE(seek.position(), position);
        QCOMPARE(seek.remaining(), 10000 - position);
        QCOMPARE(seek.totalSize(), qint64(10000));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmpSeekInfo)
#include "tst_vtl15cmpseekinfo.moc"
