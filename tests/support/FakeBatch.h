/*
 * Keeps operations in the order they were added, with two independent flags looked up by operation
 * address, so each operation must outlive its use through the batch and its copies.
 */
#pragma once

#include "Vtl15ImotBatch.h"

#include <QtCore/QHash>

namespace VtlTest {

// The batch as the commanders use it: member pointers (not owned) with processed and postponed
// flags; a copy shares the members.
class FakeBatch final : public Vtl15::Vtl15ImotBatch
{
public:
    // The copy has its own list and flag tables, so later changes to one batch's flags or
    // membership do not show in the other.
    Vtl15::Vtl15Imo* clone() const override { return new FakeBatch(*this); }
    Operation type() const override { return Operation_Batch; }
    bool isEqual(const Vtl15::Vtl15Imo& other) const override;
    QSet<Vtl15::Status> toleratedStatuses() const override
    {
        return toleratedStatusesOf(Operation_Batch);
    }

    void addOperation(Vtl15::Vtl15Imo* operation) override;
    int count() const override { return m_members.size(); }
    QList<Vtl15::Vtl15Imo*> operations() const override { return m_members; }
    bool isProcessed(const Vtl15::Vtl15Imo* operation) const override;
    bool isPostponed(const Vtl15::Vtl15Imo* operation) const override;
    void setProcessed(const Vtl15::Vtl15Imo* operation, bool processed) override;
    void setPostponed(const Vtl15::Vtl15Imo* operation, bool postponed) override;
    void clear() override;

private:
    // Holds no null and no duplicate, as addOperation skips both.
    QList<Vtl15::Vtl15Imo*> m_members;
    // An operation without an entry counts as not processed.
    QHash<const Vtl15::Vtl15Imo*, bool> m_processed;
    QHash<const Vtl15::Vtl15Imo*, bool> m_postponed;
};

} // namespace VtlTest
