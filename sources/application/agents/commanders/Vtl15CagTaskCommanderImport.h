#pragma once

#include "Vtl15IagTaskCommander.h"

#include "Vtl15Imd.h"

namespace Vtl15 {

class Vtl15IagTaskRecipient;
class Vtl15Icd;

// The commander of downloads and imports of recorded data ("Import"): runs them through the
// document controller of the present analyzer's model, relaying its progress. The controller's
// sub-tasks run on the transfer side, stamped with the import's id, so that discarding the import
// stops them too. A failed import never disconnects on this thread: it queues a lost disconnect
// with the task recipient (the admiral).
class Vtl15CagTaskCommanderImport : public Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    // Starts the thread with high priority.
    explicit Vtl15CagTaskCommanderImport(const Vtl15ImoFactory* operations = nullptr);
    ~Vtl15CagTaskCommanderImport() override;

    // The set of the present model's document controller; empty without one.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Sets the discard flag of the present model's controller (of every model's without a
    // connected unit).
    void abort() override;
    bool isPriorityOperation(const Vtl15Imo* operation) const override;

    // The document controller of the model that accepts the descriptor; null with a warning.
    static Vtl15Icd* downloader(const Vtl15Imd& descriptor);

    // Where the disconnect after a failed import is queued; not owned; null: the admiral.
    void setTaskRecipient(Vtl15IagTaskRecipient* recipient) { m_recipient = recipient; }

signals:
    void signalOperationProgress(Vtl15::Vtl15Imo::Operation eOperation, float fProgress);

protected:
    Status processTask(Vtl15CmgTask& task) override;

private:
    Vtl15IagTaskRecipient* recipient() const;

    Vtl15IagTaskRecipient* m_recipient = nullptr;
};

} // namespace Vtl15
