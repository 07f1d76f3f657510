#pragma once

#include "Vtl15CclR35OperationProcessor.h"
#include "Vtl15CmlR35.h"
#include "Vtl15Icl.h"

#include <QtCore/QReadWriteLock>

#include <atomic>

namespace Vtl15 {

class Vtl15IalR35;

// The live-data handler of an R35-family analyzer: runs the live polls on the transfer
// commander's thread and keeps their point data for the live screens.
//
// Threads: an operation works on a copy of the point data and writes it back under the write
// lock only on success, so a reader never sees half an update; the requests of the live
// controller (GUI thread) only try the read lock and give Status_NotReady while it is held.
class Vtl15CclR35 : public Vtl15Icl
{
    Q_OBJECT

public:
    // processor: the exchange of the operation processor, not owned; null: the standard one.
    explicit Vtl15CclR35(Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CclR35() override;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The operation on a copy of the point data; the copy replaces them only on success.
    Status process(Vtl15Imo& operation) override;

    void resetLiveMode() override;
    Status requestWaveforms() override;
    Status requestTimeplot() override;
    Status requestMeasurements() override;
    Status requestPhasor() override;
    Status requestHarmonics() override;
    Status requestInterharmonics() override;
    Status requestAnalyzerStatus() override;

    // The two halves of an operation for a packet of many operations (the batch): the requests
    // appended to the list, and the answers from index on into the point data, written back
    // under the write lock only on success (see the operation processor).
    Status composeTelegrams(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams);
    Status collectAnswers(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                          int& index);

    // The live screens' adapter; not owned; null: the program's adapter.
    void setLiveAdapter(Vtl15IalR35* adapter) { m_adapter = adapter; }
    // The adapter of every handler that was given none, installed once by the program at start
    // (the live adapters lie above this library); not owned, null: none.
    static void setProgramLiveAdapter(Vtl15IalR35* adapter);
    virtual Vtl15CclR35OperationProcessor& operationProcessor() { return m_processor; }
    // The program's adapter of this handler's model (the family's here).
    virtual Vtl15IalR35* liveAdapter() const { return s_programAdapter.load(); }

    // A copy taken under the read lock; the replacement under the write lock.
    Vtl15CmlR35 pointData() const;
    void setPointData(const Vtl15CmlR35& data);
    // The point-data lock, for the tests of the readers' behaviour while it is held.
    QReadWriteLock& pointDataLock() { return m_lock; }

private:
    Status request(Vtl15Imo::Operation operation);
    // Empties the kept point data when a failed run used up a pending reset.
    void dropAfterReset(bool tookReset);

    Vtl15CmlR35 m_pointData;
    Vtl15CclR35OperationProcessor m_processor;
    Vtl15IalR35* m_adapter = nullptr;
    mutable QReadWriteLock m_lock;
    static std::atomic<Vtl15IalR35*> s_programAdapter;
};

} // namespace Vtl15
