#include "Vtl15CctAddressStorage.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "VtlTest.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace Vtl15;

namespace {

// How often the scan threads and the clear meet at least.
constexpr int kMeetings = 2000;

std::unique_ptr<Vtl15ItgR35> infoOf(const QString& serial)
{
    auto info = std::make_unique<Vtl15CtsR35AnalyzerInfo>();
    Vtl15CmsR35AnalyzerInfo record = info->record();
    record.setSerialNumber(serial);
    info->setRecord(record);
    return info;
}

QString serialIn(const std::unique_ptr<Vtl15ItgR35>& telegram)
{
    const auto* info = dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(telegram.get());
    return info ? info->record().serialNumber() : QString();
}

} // namespace

// The answers kept per TCP address: the first answer of an address stays, copies are handed
// out, and the scan threads and the commander use it at the same time.
class TstVtl15CctAddressStorage : public QObject
{
    Q_OBJECT

private slots:
    void firstAnswerOfAnAddressStays()
    {
        Vtl15CctAddressStorage storage;
        const Vtl15CmsSocketAddress address(QHostAddress(QStringLiteral("10.0.71.1")), 4002);
        QVERIFY(!storage.contains(address));
        QVERIFY(!storage.find(address));
        storage.insert(address, infoOf(QStringLiteral("PA0001")));
        storage.insert(address, infoOf(QStringLiteral("PA0002")));
        storage.insert(address, nullptr);
        QCOMPARE(storage.count(), 1);
        QCOMPARE(serialIn(storage.find(address)), QStringLiteral("PA0001"));
        // Another port is another address.
        QVERIFY(!storage.contains(Vtl15CmsSocketAddress(address.address(), 4003)));
        storage.clear();
        QVERIFY(!storage.contains(address));
        QCOMPARE(storage.count(), 0);
    }

    // Scan threads insert and look up while another thread clears (the start of a scan).
    void scanThreadsAndAClearMeet()
    {
        Vtl15CctAddressStorage storage;
        std::atomic<bool> stop{false};
        std::atomic<int> copies{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&storage, &stop, &copies, t]() {
                for (quint16 port = 1; !stop.load(); port = quint16(port % 500 + 1)) {
                    const Vtl15CmsSocketAddress address(QHostAddress::LocalHost, port);
                    storage.insert(address,
                                   infoOf(QStringLiteral("PA%1").arg(t, 4, 10, QLatin1Char('0'))));
                    if (storage.find(address))
                        ++copies;
                }
            });
        }
        std::atomic<int> clears{0};
        threads.emplace_back([&storage, &stop, &clears]() {
            while (!stop.load()) {
                storage.clear();
                ++clears;
            }
        });
        // They meet often enough: many lookups found their insert, many clears came between.
        QTRY_VERIFY_WITH_TIMEOUT(copies.load() >= kMeetings && clears.load() >= kMeetings,
                                 VtlTest::kWaitTimeoutMs);
        stop.store(true);
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(copies.load() > 0);
        QVERIFY(storage.count() <= 500);
    }
};

QTEST_GUILESS_MAIN(TstVtl15CctAddressStorage)
#include "tst_vtl15cctaddressstorage.moc"
