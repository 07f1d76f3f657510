#include "CebBirchCursor.h"

namespace Vtl15 {

CebBirchCursor::CebBirchCursor(const BirchGroupTable& groups)
    : m_groups(groups)
{
}

void CebBirchCursor::reset()
{
    m_slots = nullptr;
    m_recordNumber = kBirchInvalidKey;
    m_position = CebBirchPosition();
    m_slotCount = 0;
    m_group = -1;
}

void CebBirchCursor::setBlock(const quint32* lowHalves, quint64 recordNumber,
                              const CebBirchPosition& position, unsigned int slotCount)
{
    reset();
    if (m_groups.isEmpty())
        return;
    m_slots = lowHalves;
    m_recordNumber = recordNumber;
    m_position = position;
    m_slotCount = slotCount;
}

CebBirchKey CebBirchCursor::current() const
{
    if (!m_slots || m_groups.isEmpty())
        return CebBirchKey::invalid();
    return m_groups.key(m_groups.groupOf(m_recordNumber), m_slots[m_position.index]);
}

} // namespace Vtl15
