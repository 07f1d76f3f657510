/*
 * Rebuilds a whole key from a slot's position in its block, without storing record numbers or
 * upper halves per slot.
 */
#include "CebBirchIterator.h"

#include "CebBirchLayout.h"

namespace Vtl15 {

CebBirchIterator::CebBirchIterator(const quint32* lowHalves, const BirchGroupTable& groups,
                                   const CebBirchLayout* layout, const CebBirchPosition& position)
    : m_slots(lowHalves)
    , m_groups(groups)
    , m_layout(layout)
    , m_position(position)
{
}

CebBirchKey CebBirchIterator::operator*() const
{
    if (!m_slots || !m_layout || m_groups.isEmpty())
        return CebBirchKey::invalid();
    // The index counts within the block, while the layout numbers cells across the level, so the
    // block's first cell is added before asking for the record number.
    const quint64 cell = m_layout->nodeFirstCell(m_position.level, quint64(m_position.block))
        + quint64(m_position.index);
    const quint64 recordNumber = m_layout->ordinalOf(m_position.level, cell);
    return m_groups.key(m_groups.groupOf(recordNumber), m_slots[m_position.index]);
}

} // namespace Vtl15
