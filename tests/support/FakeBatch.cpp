/*
 * Flags are stored only for operations already added, so addOperation has to come before
 * setProcessed or setPostponed; a flag set earlier is dropped silently.
 */
#include "FakeBatch.h"

namespace VtlTest {

bool FakeBatch::isEqual(const Vtl15::Vtl15Imo& other) const
{
    const auto* batch = dynamic_cast<const FakeBatch*>(&other);
    // Members compare by address and in order, so two batches holding equal but separate
    // operations differ. A flag stored as false also differs from one never set, though both read
    // as false.
    return batch && batch->m_members == m_members && batch->m_processed == m_processed
        && batch->m_postponed == m_postponed;
}

void FakeBatch::addOperation(Vtl15::Vtl15Imo* operation)
{
    if (operation && !m_members.contains(operation))
        m_members.append(operation);
}

bool FakeBatch::isProcessed(const Vtl15::Vtl15Imo* operation) const
{
    return m_processed.value(operation, false);
}

bool FakeBatch::isPostponed(const Vtl15::Vtl15Imo* operation) const
{
    return m_postponed.value(operation, false);
}

void FakeBatch::setProcessed(const Vtl15::Vtl15Imo* operation, bool processed)
{
    if (m_members.contains(const_cast<Vtl15::Vtl15Imo*>(operation)))
        m_processed.insert(operation, processed);
}

void FakeBatch::setPostponed(const Vtl15::Vtl15Imo* operation, bool postponed)
{
    if (m_members.contains(const_cast<Vtl15::Vtl15Imo*>(operation)))
        m_postponed.insert(operation, postponed);
}

void FakeBatch::clear()
{
    // Only the pointers are dropped; the operations themselves live on.
    m_members.clear();
    m_processed.clear();
    m_postponed.clear();
}

} // namespace VtlTest
