/*
 * Derives an operation's defaults from its kind. Equality needs the same class, type and key;
 * changed removability, tolerated statuses or result don't affect it.
 */
#include "FakeOperation.h"

namespace VtlTest {

FakeOperation::FakeOperation(Operation kind, int key)
    : m_kind(kind)
    , m_key(key)
    , m_removable(isRemovableKind(kind))
    , m_tolerated(toleratedStatusesOf(kind))
{
    setPriority(defaultPriorityOf(kind));
}

bool FakeOperation::isEqual(const Vtl15::Vtl15Imo& other) const
{
    const auto* fake = dynamic_cast<const FakeOperation*>(&other);
    return fake && isSameType(other) && fake->m_key == m_key;
}

} // namespace VtlTest
