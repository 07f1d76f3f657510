/*
 * Checks a process-wide id counter, first from one thread and then from eight at once. The first
 * test expects the ids 1, 2 and 3, so no other test may draw an id before it. The second works
 * relative to an id it draws itself and does not depend on where the counter stands.
 */
#include "Vtl15CegUniqueId.h"
#include "VtlTest.h"

#include <algorithm>
#include <thread>
#include <vector>

using namespace Vtl15;

class TstVtl15CegUniqueId : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing in this process has asked for an id before.
    void idsCountFromOneInCallingOrder()
    {
        QCOMPARE(Vtl15CegUniqueId::nextId(), 1u);
        QCOMPARE(Vtl15CegUniqueId::nextId(), 2u);
        QCOMPARE(Vtl15CegUniqueId::nextId(), 3u);
    }

    void concurrentCallersNeverShareAnId()
    {
        constexpr int kThreads = 8;
        constexpr int kIdsPerThread = 20000;
        const quint32 before = Vtl15CegUniqueId::nextId();

        std::vector<std::vector<quint32>> ids(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // Each thread writes to its own inner vector, and the outer one keeps its size, so the
            // collecting needs no lock.
            threads.emplace_back([&ids, t] {
                ids[t].reserve(kIdsPerThread);
                for (int i = 0; i < kIdsPerThread; ++i)
                    ids[t].push_back(Vtl15CegUniqueId::nextId());
            });
        }
        for (std::thread& thread : threads)
            thread.join();

        std::vector<quint32> all;
        for (const auto& perThread : ids)
            all.insert(all.end(), perThread.begin(), perThread.end());
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        // With no duplicates, a first id of before + 1 and a last of before + 160000 leave no room
        // for a gap.
        QCOMPARE(all.front(), before + 1);
        QCOMPARE(all.back(), before + quint32(kThreads * kIdsPerThread));
        QCOMPARE(Vtl15CegUniqueId::nextId(), all.back() + 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegUniqueId)
#include "tst_vtl15ceguniqueid.moc"
