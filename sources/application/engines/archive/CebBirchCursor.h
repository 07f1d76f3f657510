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
    // record number recordNumber (no block without group tables). The records of the slots from
    // runBegin (at most position.index) on follow one another, so that the cursor also steps
    // back to runBegin. The slots are not owned.
    void setBlock(const quint32* lowHalves, quint64 recordNumber, const CebBirchPosition& position,
                  unsigned int slotCount, unsigned int runBegin);

    bool hasBlock() const { return m_slots != nullptr; }
    quint64 recordNumber() const
    {
        return m_slots ? m_recordOfFirstSlot + quint64(m_slot - m_slots) : kBirchInvalidKey;
    }
    CebBirchPosition position() const
    {
        CebBirchPosition position = m_position;
        if (m_slots)
            position.index = int(m_slot - m_slots);
        return position;
    }

    // The key at the cursor (its group found by bisection); invalid without a block.
    CebBirchKey current() const;
    // Moves to the following slot when it lies in the current group, setting key to its key;
    // false, without any change, otherwise (no block, the group's last slot, a group not known
    // yet), where next() takes over. The step a walk takes for nearly every key: null pointers
    // without a block differ by 0, so it needs no test of its own for them.
    bool nextInGroup(quint64& key)
    {
        if (m_groupLimit - m_slot <= 1)
            return false;
        ++m_slot;
        key = m_upperBits | *m_slot;
        return true;
    }
    // Moves to the preceding slot when it lies in the run and in the current group, setting key
    // to its key; false, without any change, otherwise (no block, the run's first slot, the
    // group's first record, a group not known yet). A walk that looks one row ahead and steps
    // back takes it for nearly every key.
    bool previousInGroup(quint64& key)
    {
        if (m_group < 0 || m_slot <= m_runBegin || recordNumber() <= m_groupFirst)
            return false;
        --m_slot;
        key = m_upperBits | *m_slot;
        return true;
    }
    // Moves to the following slot and answers its key; invalid, without any change, without a
    // block or at the last slot.
    CebBirchKey next()
    {
        // Inside the known group the step reads only the slot. Without a block there is no slot
        // to step from (the pointers are null and take no offset).
        if (m_slots && m_slot + 1 < m_groupLimit) {
            ++m_slot;
            return CebBirchKey(m_upperBits | *m_slot);
        }
        return nextAcrossGroup();
    }

private:
    // The step to a slot whose group is not yet known: the first step (bisection) or the one
    // past the end of the current group.
    CebBirchKey nextAcrossGroup();

    BirchGroupTable m_groups;
    // The block, the current slot and the end of the block.
    const quint32* m_slots = nullptr;
    const quint32* m_slot = nullptr;
    const quint32* m_slotsEnd = nullptr;
    // The first slot of the run of consecutive records the cursor stands in.
    const quint32* m_runBegin = nullptr;
    // One past the last slot of the block that belongs to the current group; the current slot
    // while the group is not known.
    const quint32* m_groupLimit = nullptr;
    // The record number of slot 0 of the block (the numbers of its slots run on one by one).
    quint64 m_recordOfFirstSlot = 0;
    CebBirchPosition m_position;
    qint64 m_group = -1;
    // The record number of the current group's first record (while the group is known).
    quint64 m_groupFirst = 0;
    // The upper half of the current group, shifted into place.
    quint64 m_upperBits = 0;
};

} // namespace Vtl15
