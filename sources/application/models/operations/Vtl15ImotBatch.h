#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QList>

namespace Vtl15 {

// What a task commander needs of the batch operation (Operation_Batch): the container in which it
// hands many queued operations to a driver at once. The members are not owned: each belongs to a
// task the commander keeps while the batch runs, so a batch never outlives one pass of the
// commander's loop. The driver marks each member it ran as processed and each member it deferred
// as postponed; the commander completes the processed ones and queues the others again.
class Vtl15ImotBatch : public Vtl15Imo
{
public:
    Vtl15ImotBatch() = default;
    Vtl15ImotBatch(const Vtl15ImotBatch&) = default;
    Vtl15ImotBatch& operator=(const Vtl15ImotBatch&) = default;
    ~Vtl15ImotBatch() override = default;

    // Appends a member unless the pointer is null or already a member.
    virtual void addOperation(Vtl15Imo* operation) = 0;
    virtual int count() const = 0;
    // A copy of the member list, in the order the members were added.
    virtual QList<Vtl15Imo*> operations() const = 0;
    // False for a pointer without an entry.
    virtual bool isProcessed(const Vtl15Imo* operation) const = 0;
    virtual bool isPostponed(const Vtl15Imo* operation) const = 0;
    // Store the flag only when the operation is a member.
    virtual void setProcessed(const Vtl15Imo* operation, bool processed) = 0;
    virtual void setPostponed(const Vtl15Imo* operation, bool postponed) = 0;
    virtual void clear() = 0;
};

} // namespace Vtl15
