#include "Vtl15CmotBatch.h"

#include <algorithm>

namespace Vtl15 {

bool Vtl15CmotBatch::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotBatch>(*this, other);
}

bool Vtl15CmotBatch::equals(const Vtl15CmotBatch& other) const
{
    return type() == other.type() && m_members == other.m_members
        && m_processedFlags == other.m_processedFlags && m_postponedFlags == other.m_postponedFlags;
}

void Vtl15CmotBatch::addOperation(Vtl15Imo* operation)
{
    if (operation == nullptr || isMember(operation))
        return;
    m_members.append(operation);
}

bool Vtl15CmotBatch::isProcessed(const Vtl15Imo* operation) const
{
    return m_processedFlags.value(operation, false);
}

bool Vtl15CmotBatch::isPostponed(const Vtl15Imo* operation) const
{
    return m_postponedFlags.value(operation, false);
}

void Vtl15CmotBatch::setProcessed(const Vtl15Imo* operation, bool processed)
{
    if (isMember(operation))
        m_processedFlags.insert(operation, processed);
}

void Vtl15CmotBatch::setPostponed(const Vtl15Imo* operation, bool postponed)
{
    if (isMember(operation))
        m_postponedFlags.insert(operation, postponed);
}

void Vtl15CmotBatch::clear()
{
    m_members.clear();
    m_processedFlags.clear();
    m_postponedFlags.clear();
}

bool Vtl15CmotBatch::isMember(const Vtl15Imo* operation) const
{
    return operation != nullptr
        && std::find(m_members.cbegin(), m_members.cend(), operation) != m_members.cend();
}

} // namespace Vtl15
