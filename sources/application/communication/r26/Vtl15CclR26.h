#pragma once

#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CclR26OperationProcessor.h"
#include "Vtl15Icl.h"

#include <QtCore/QReadWriteLock>

#include <atomic>

namespace Vtl15 {

class Vtl15IalR26;
class Vtl15IetR26Processor;

// The live-data handler of an R26-family analyzer: runs the live polls of the six tabs on the
// transfer commander's thread and keeps their answers in a data cluster for the live screens.
//
// Threads: an operation works on a copy of the cluster, taken under the read lock, and writes it
// back under the write lock only on success; the lock is never held during an exchange. The
// requests of the live controller (GUI thread) only try the read lock and give Status_NotReady
// while it is held.
class Vtl15CclR26 : public Vtl15Icl
{
    Q_OBJECT

public:
    // processor: the exchange of the operation processor, not owned; null: the standard one.
    explicit Vtl15CclR26(Vtl15IetR26Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CclR26() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The operation on a copy of the cluster; the copy replaces it only on success. A failing
    // run that used up a pending reset still resets the kept cluster.
    Status process(Vtl15Imo& operation) override;

    void resetLiveMode() override;
    Status requestWaveforms() override;
    Status requestTimeplot() override;
    Status requestMeasurements() override;
    Status requestPhasor() override;
    Status requestHarmonics() override;
    // Not served by this family: Status_NotSupported.
    Status requestInterharmonics() override;
    Status requestAnalyzerStatus() override;

    // The live screens' adapter; not owned; null: the program's adapter.
    void setLiveAdapter(Vtl15IalR26* adapter) { m_adapter = adapter; }
    // The adapter of every handler that was given none, installed once by the program at start
    // (the live adapters lie above this library); not owned, null: none.
    static void setProgramLiveAdapter(Vtl15IalR26* adapter);
    Vtl15CclR26OperationProcessor& operationProcessor() { return m_processor; }

    // A copy taken under the read lock.
    Vtl15CclR26DataCluster cluster() const;
    // The cluster lock, for the tests of the readers' behaviour while it is held.
    QReadWriteLock& clusterLock() { return m_lock; }

private:
    Status request(Vtl15Imo::Operation operation);

    Vtl15CclR26DataCluster m_cluster;
    Vtl15CclR26OperationProcessor m_processor;
    Vtl15IalR26* m_adapter = nullptr;
    mutable QReadWriteLock m_lock;
    static std::atomic<Vtl15IalR26*> s_programAdapter;
};

} // namespace Vtl15
