// The import context's flow control: one permit shared by every notice, progress that never
// waits (dropped while the permit is out or within 300 ms of the last one, except the final
// one), error notices that wait for the permit and go out once it comes back, a total worked out
// once when a notice first needs it (never for progress nobody receives), and the aggregation
// flags set from the recording's averaging mode.

#include "Vtl15CmimArchiveImportContex.h"

#include "VtlTest.h"

#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

class TestImportContex : public QObject
{
    Q_OBJECT

private slots:
    void progressFlow_data();
    void progressFlow();
    void errorWaitsForThePermit();
    void estimatedTotalIsWorkedOutWhenANoticeNeedsIt();
    void averagingMode_data();
    void averagingMode();
};

void TestImportContex::progressFlow_data()
{
    QTest::addColumn<quint64>("total");
    // Bytes of each call; a negative entry releases the permit (as the receiver does) first.
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QList<quint64>>("emittedNow");

    QTest::newRow("no total: every call final")
        << quint64(0) << QList<int>{10, -1, 10, -1, 5} << QList<quint64>{0, 0, 0};
    QTest::newRow("permit out: one signal")
        << quint64(1000) << QList<int>{10, 20, 30} << QList<quint64>{10};
    QTest::newRow("released but within 300 ms")
        << quint64(1000) << QList<int>{10, -1, 20} << QList<quint64>{10};
    QTest::newRow("final skips the interval")
        << quint64(100) << QList<int>{10, -1, 90} << QList<quint64>{10, 100};
    QTest::newRow("final needs the permit")
        << quint64(100) << QList<int>{10, 90} << QList<quint64>{10};
    QTest::newRow("past the total is clipped")
        << quint64(50) << QList<int>{80} << QList<quint64>{50};
}

void TestImportContex::progressFlow()
{
    QFETCH(quint64, total);
    QFETCH(QList<int>, calls);
    QFETCH(QList<quint64>, emittedNow);

    Vtl15CmtDateTimeRange range;
    Vtl15CmimArchiveImportContex context(nullptr, nullptr, range, 0);
    context.setTotalBytes(total);
    QSignalSpy spy(&context, &Vtl15ImimImportContex::signalProgressInfo);
    for (int bytes : calls) {
        if (bytes < 0)
            context.semaphore()->release();
        else
            context.progress(quint32(bytes));
    }
    QCOMPARE(spy.count(), emittedNow.size());
    for (int i = 0; i < spy.count(); ++i) {
        QCOMPARE(spy.at(i).at(1).value<quint64>(), total);
        QCOMPARE(spy.at(i).at(2).value<quint64>(), emittedNow.at(i));
        QCOMPARE(spy.at(i).at(0).value<QSharedPointer<QSemaphore>>(), context.semaphore());
    }
}

void TestImportContex::errorWaitsForThePermit()
{
    Vtl15CmtDateTimeRange range;
    Vtl15CmimArchiveImportContex context(nullptr, nullptr, range, 0);
    context.setTotalBytes(500);
    QSignalSpy spy(&context, &Vtl15ImimImportContex::signalProgressError);

    context.progress(10); // takes the permit
    QSharedPointer<QSemaphore> permit = context.semaphore();
    // The receiver gives the permit back only a while later; the error waits for it.
    QScopedPointer<QThread> receiver(QThread::create([permit] {
        QThread::msleep(200);
        permit->release();
    }));
    receiver->start();
    context.error(QStringLiteral("PQA"), 1);
    receiver->wait(VtlTest::kWaitTimeoutMs);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<quint64>(), quint64(500));
    QCOMPARE(spy.at(0).at(2).value<quint64>(), quint64(1));
    QCOMPARE(spy.at(0).at(3).toString(), QStringLiteral("PQA"));
    QCOMPARE(permit->available(), 0);
}

void TestImportContex::estimatedTotalIsWorkedOutWhenANoticeNeedsIt()
{
    Vtl15CmtDateTimeRange range;
    Vtl15CmimArchiveImportContex context(nullptr, nullptr, range, 0);
    int estimates = 0;
    context.setTotalBytesEstimate([&estimates] {
        ++estimates;
        return quint64(1000);
    });
    // Progress nobody receives (a probe's) leaves the estimate alone.
    context.progress(10);
    QCOMPARE(estimates, 0);

    QSignalSpy progress(&context, &Vtl15ImimImportContex::signalProgressInfo);
    QSignalSpy errors(&context, &Vtl15ImimImportContex::signalProgressError);
    context.progress(10);
    QCOMPARE(estimates, 1);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(1).value<quint64>(), quint64(1000));
    QCOMPARE(progress.at(0).at(2).value<quint64>(), quint64(20));
    context.semaphore()->release();
    context.error(QStringLiteral("PQA"), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(1).value<quint64>(), quint64(1000));
    QCOMPARE(context.totalBytes(), quint64(1000));
    QCOMPARE(estimates, 1);

    // A total set outright replaces an estimate not yet worked out.
    context.setTotalBytesEstimate([&estimates] {
        ++estimates;
        return quint64(5);
    });
    context.setTotalBytes(300);
    QCOMPARE(context.totalBytes(), quint64(300));
    QCOMPARE(estimates, 1);
}

void TestImportContex::averagingMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fastStream");
    QTest::addColumn<bool>("standard");

    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("1") << 1 << false << true;
    QTest::newRow("4") << 4 << true << true;
    QTest::newRow("5") << 5 << false << true;
    QTest::newRow("7") << 7 << true << true;
    QTest::newRow("10") << 10 << true << true;
    QTest::newRow("11") << 11 << false << true;
}

void TestImportContex::averagingMode()
{
    QFETCH(int, mode);
    QFETCH(bool, fastStream);
    QFETCH(bool, standard);

    Vtl15CmtDateTimeRange range;
    Vtl15CmimArchiveImportContex context(nullptr, nullptr, range, 0);
    context.setAveragingMode(quint8(mode));
    QCOMPARE(context.isFastStream(), fastStream);
    QCOMPARE(context.isStandardAggregation(), standard);
}

VTL_TEST_MAIN_CORE(TestImportContex)
#include "tst_vtl15imimimportcontex.moc"
