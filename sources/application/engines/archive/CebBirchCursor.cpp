/*
 * Walks the slots of one block and bisects the group table only for the first step and for
 * current(). Later steps reuse the cached group, and nextAcrossGroup refreshes that cache when the
 * walk leaves the group. setBlock has to come first, as no step succeeds without a block.
 */
#include "CebBirchCursor.h"

#include <algorithm>

namespace Vtl15 {

CebBirchCursor::CebBirchCursor(const BirchGroupTable& groups)
    : m_groups(groups)
{
}

void CebBirchCursor::reset()
{
    m_slots = nullptr;
    m_slot = nullptr;
    m_slotsEnd = nullptr;
    m_runBegin = nullptr;
    m_groupLimit = nullptr;
    m_recordOfFirstSlot = 0;
    m_position = CebBirchPosition();
    m_group = -1;
    m_groupFirst = 0;
    m_upperBits = 0;
}

void CebBirchCursor::setBlock(const quint32* lowHalves, quint64 recordNumber,
                              const CebBirchPosition& position, unsigned int slotCount,
                              unsigned int runBegin)
{
    reset();
    if (m_groups.isEmpty() || !lowHalves || position.index < 0)
        return;
    m_slots = lowHalves;
    m_slot = lowHalves + position.index;
    m_slotsEnd = lowHalves + slotCount;
    m_runBegin = lowHalves + std::min(runBegin, unsigned(position.index));
    // An empty group range makes the inline steps fail, so the first move goes through
    // nextAcrossGroup, which finds the group.
    m_groupLimit = m_slot;
    m_recordOfFirstSlot = recordNumber - quint64(position.index);
    m_position = position;
}

CebBirchKey CebBirchCursor::nextAcrossGroup()
{
    if (!m_slots || m_slot + 1 >= m_slotsEnd)
        return CebBirchKey::invalid();
    ++m_slot;
    const quint64 record = recordNumber();
    // Record numbers rise by one per slot, so the slot past a known group's end belongs to the
    // very next group.
    if (m_group < 0)
        m_group = qint64(m_groups.groupOf(record));
    else if (quint64(m_group) + 1 < m_groups.groupCount)
        ++m_group;
    m_groupFirst = m_group == 0 ? 0 : m_groups.groupEnd(quint64(m_group) - 1) + 1;
    // The group's records from this one on, as far as the block reaches.
    const quint64 groupEnd = m_groups.groupEnd(quint64(m_group));
    // Group ends are inclusive: end 9 at record 5 leaves 5 records. A record beyond the last end
    // counts as 1.
    const quint64 left = groupEnd >= record ? groupEnd - record + 1 : 1;
    const quint64 inBlock = quint64(m_slotsEnd - m_slot);
    m_groupLimit = m_slot + qMin(left, inBlock);
    m_upperBits = quint64(m_groups.upperHalf(quint64(m_group))) << 32;
    return CebBirchKey(m_upperBits | *m_slot);
}

CebBirchKey CebBirchCursor::current() const
{
    if (!m_slots || m_groups.isEmpty())
        return CebBirchKey::invalid();
    return m_groups.key(m_groups.groupOf(recordNumber()), *m_slot);
}

} // namespace Vtl15
