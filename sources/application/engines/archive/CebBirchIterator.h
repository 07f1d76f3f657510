#pragma once

#include "BirchGroupTable.h"
#include "CebBirchKey.h"
#include "CebBirchPosition.h"

#include <cstddef>
#include <iterator>

namespace Vtl15 {

class CebBirchLayout;

// Random-access iterator over the slots of one block of a key-ordered index, dereferencing to
// whole keys: the record number of a slot comes from the layout, its group from the group table.
// The index reader bisects a block with it. Copyable; refers to tables it does not own.
class CebBirchIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CebBirchKey;
    using difference_type = std::ptrdiff_t;
    using pointer = const CebBirchKey*;
    using reference = CebBirchKey;

    CebBirchIterator() = default;
    // lowHalves: the decoded lower halves of the block; layout gives block size and record count.
    CebBirchIterator(const quint32* lowHalves, const BirchGroupTable& groups,
                     const CebBirchLayout* layout, const CebBirchPosition& position);

    // The invalid key without slots.
    CebBirchKey operator*() const;
    const CebBirchPosition& position() const { return m_position; }

    CebBirchIterator& operator++()
    {
        ++m_position.index;
        return *this;
    }
    CebBirchIterator operator++(int)
    {
        CebBirchIterator before = *this;
        ++m_position.index;
        return before;
    }
    CebBirchIterator& operator--()
    {
        --m_position.index;
        return *this;
    }
    CebBirchIterator operator--(int)
    {
        CebBirchIterator before = *this;
        --m_position.index;
        return before;
    }
    CebBirchIterator& operator+=(difference_type n)
    {
        m_position.index += int(n);
        return *this;
    }
    CebBirchIterator& operator-=(difference_type n) { return *this += -n; }
    CebBirchKey operator[](difference_type n) const { return *(*this + n); }
    friend CebBirchIterator operator+(CebBirchIterator it, difference_type n) { return it += n; }
    friend CebBirchIterator operator+(difference_type n, CebBirchIterator it) { return it += n; }
    friend CebBirchIterator operator-(CebBirchIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const CebBirchIterator& a, const CebBirchIterator& b)
    {
        return difference_type(a.m_position.index) - b.m_position.index;
    }
    friend bool operator==(const CebBirchIterator& a, const CebBirchIterator& b)
    {
        return a.m_position == b.m_position;
    }
    friend bool operator!=(const CebBirchIterator& a, const CebBirchIterator& b)
    {
        return !(a == b);
    }
    friend bool operator<(const CebBirchIterator& a, const CebBirchIterator& b)
    {
        return a.m_position.index < b.m_position.index;
    }

private:
    const quint32* m_slots = nullptr;
    BirchGroupTable m_groups;
    const CebBirchLayout* m_layout = nullptr;
    CebBirchPosition m_position;
};

} // namespace Vtl15
