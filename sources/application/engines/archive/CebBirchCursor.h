#pragma once

#include "BirchGroupTable.h"
#include "CebBirchKey.h"
#include "CebBirchPosition.h"

namespace Vtl15 {

// Steps forward through a run of consecutive records held in one block of a key-ordered index,
// following the group of each record without a search. Owned by the index reader, which gives it
// a block and maps the next one when the cursor answers the invalid key.
class CebBirchCursor
{
public:
    CebBirchCursor() = default;
    explicit CebBirchCursor(const BirchGroupTable& groups);

    // No block, record number all ones, a new position, no slots, group unknown.
    void reset();
    // reset, then holds slots [0, slotCount) of a block, the cursor at position.index with the
    // record number recordNumber (no block without group tables). The slots are not owned.
    void setBlock(const quint32* lowHalves, quint64 recordNumber, const CebBirchPosition& position,
                  unsigned int slotCount);

    bool hasBlock() const { return m_slots != nullptr; }
    quint64 recordNumber() const { return m_recordNumber; }
    const CebBirchPosition& position() const { return m_position; }

    // The key at the cursor (its group found by bisection); invalid without a block.
    CebBirchKey current() const;
    // Moves to the following slot and answers its key; invalid, without any change, without a
    // block or at the last slot.
    CebBirchKey next()
    {
        if (!m_slots || unsigned(m_position.index + 1) >= m_slotCount)
            return CebBirchKey::invalid();
        ++m_position.index;
        ++m_recordNumber;
        if (m_group < 0)
            m_group = qint64(m_groups.groupOf(m_recordNumber));
        else if (m_groups.groupEnd(quint64(m_group)) < m_recordNumber)
            ++m_group;
        return m_groups.key(quint64(m_group), m_slots[m_position.index]);
    }

private:
    BirchGroupTable m_groups;
    const quint32* m_slots = nullptr;
    quint64 m_recordNumber = kBirchInvalidKey;
    CebBirchPosition m_position;
    unsigned int m_slotCount = 0;
    qint64 m_group = -1;
};

} // namespace Vtl15
