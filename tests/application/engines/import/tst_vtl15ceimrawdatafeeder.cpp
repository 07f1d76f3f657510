// The day-file feeder and the feed report: pieces made current in order with their day, a step
// back that never goes below the start, the end of the data, the bytes reported as fed, and the
// end-of-feed flag (false until forced, then true for good, one address for the report's life)
// that ends the feeding, also when forced from another thread.

#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15ImimFeedReport.h"

#include "VtlTest.h"

#include <QtCore/QThread>

using namespace Vtl15;

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
const Vtl15CmtDateTime kDay0(1704067200ull * 1000 * 1000 * 1000);

class CountingReport final : public Vtl15ImimFeedReport
{
public:
    void reportProgress(quint32 bytes) override { fed += bytes; }
    void reportError(const QString&, quint64) override { }
    quint64 fed = 0;
};

} // namespace

class TestVtl15CeimRawDataFeeder : public QObject
{
    Q_OBJECT

private slots:
    void piecesAndDays();
    void endOfFeed();
};

void TestVtl15CeimRawDataFeeder::piecesAndDays()
{
    CountingReport report;
    Vtl15CeimRawDataFeeder feeder(&report);
    QVERIFY(!feeder.current());
    QVERIFY(feeder.list().isEmpty());
    // Any instant of the day names the day.
    feeder.addDay(Vtl15CmtDateTime(kDay0.nanoseconds() + 5000), QByteArray("abcd"));
    feeder.addDay(Vtl15CmtDateTime(kDay0.nanoseconds() + kDayNs), QByteArray("efg"));
    QCOMPARE(feeder.size(), quint64(7));

    QCOMPARE(feeder.next(3), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 3), QByteArray("abc"));
    QCOMPARE(feeder.currentDay(), kDay0);
    feeder.stepBack(2);
    QCOMPARE(feeder.next(3), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 3), QByteArray("bcd"));
    QCOMPARE(feeder.next(2), Status_Ok);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(feeder.current()), 2), QByteArray("ef"));
    QCOMPARE(feeder.currentDay(), Vtl15CmtDateTime(kDay0.nanoseconds() + kDayNs));
    QCOMPARE(feeder.next(2), Status_EndOfFile);
    QCOMPARE(report.fed, quint64(8));
    feeder.stepBack(100);
    QCOMPARE(feeder.next(1), Status_Ok);
    QCOMPARE(*feeder.current(), uchar('a'));
}

void TestVtl15CeimRawDataFeeder::endOfFeed()
{
    CountingReport report;
    const std::atomic_bool* flag = report.flagAddress();
    QVERIFY(!report.isEndOfFeedForced());
    Vtl15CeimRawDataFeeder feeder(&report);
    feeder.addDay(kDay0, QByteArray(64, 'x'));
    QCOMPARE(feeder.next(8), Status_Ok);

    QThread* stopper = QThread::create([&report] { report.forceEndOfFeed(); });
    stopper->start();
    QVERIFY(stopper->wait(VtlTest::kWaitTimeoutMs));
    delete stopper;
    QVERIFY(flag->load());
    QCOMPARE(feeder.next(8), Status_Terminated);
    report.forceEndOfFeed();
    QVERIFY(report.isEndOfFeedForced());
    QCOMPARE(report.flagAddress(), flag);
    QCOMPARE(report.fed, quint64(8));
}

VTL_TEST_MAIN_CORE(TestVtl15CeimRawDataFeeder)
#include "tst_vtl15ceimrawdatafeeder.moc"
