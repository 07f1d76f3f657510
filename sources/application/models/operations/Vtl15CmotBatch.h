#pragma once

#include "Vtl15ImotBatch.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace Vtl15 {

// Many queued operations handed to a driver at once. The members are not owned: each belongs to
// a task the commander keeps while the batch runs, so a batch lives for one pass of the
// commander's loop and its clones share the members. The driver marks each member it ran to an
// end processed, and each it deferred postponed; the commander completes the processed ones and
// queues the others again. Built, run and read on the commander's thread. Being terminated does
// not disconnect the analyzer.
class Vtl15CmotBatch final : public Vtl15ImotBatch
{
public:
    Vtl15CmotBatch() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotBatch(*this); }
    Operation type() const override { return Operation_Batch; }
    bool isEqual(const Vtl15Imo& other) const override;

    // The same members in the same order and equal flags.
    bool equals(const Vtl15CmotBatch& other) const;

    // Appends the operation unless it is null or already a member.
    void addOperation(Vtl15Imo* operation) override;
    int count() const override { return m_members.size(); }
    // The members in the order they were added.
    QList<Vtl15Imo*> operations() const override { return m_members; }

    // False for an operation without a flag.
    bool isProcessed(const Vtl15Imo* operation) const override;
    bool isPostponed(const Vtl15Imo* operation) const override;
    // Stored only for a member.
    void setProcessed(const Vtl15Imo* operation, bool processed) override;
    void setPostponed(const Vtl15Imo* operation, bool postponed) override;

    // No members and no flags; the former members are not touched.
    void clear() override;

private:
    bool isMember(const Vtl15Imo* operation) const;

    QList<Vtl15Imo*> m_members;
    QMap<const Vtl15Imo*, bool> m_processedFlags;
    QMap<const Vtl15Imo*, bool> m_postponedFlags;
};

} // namespace Vtl15
