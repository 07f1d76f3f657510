#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Cell arithmetic of the key-ordered index: N keys in an implicit B-tree of nodes of b cells with
// b + 1 children, stored level by level (root first), the last level filled from its first node.
// The key of ordinal r sits in the cell an in-order walk visits r-th.
class CebBirchLayout final
{
public:
    struct Position
    {
        int level = 0;
        quint64 node = 0;
        quint64 slot = 0;
        quint64 cell = 0;
    };

    // Largest key count and node size the arithmetic takes (it stays within 64 bits).
    static constexpr quint64 kMaxKeys = quint64(1) << 40;
    static constexpr quint64 kMaxNodeCells = quint64(1) << 20;

    CebBirchLayout() = default;
    CebBirchLayout(quint64 keyCount, quint64 nodeCells);

    // False for N = 0, b = 0 or values above the limits; then nothing else is meaningful.
    bool isValid() const;
    quint64 keyCount() const { return m_keyCount; }
    quint64 nodeCells() const { return m_nodeCells; }
    int levels() const { return m_levels; }

    // First cell of a level: (b+1)^level - 1.
    quint64 levelFirstCell(int level) const { return m_powers[level] - 1; }
    // First cell of node k of a level.
    quint64 nodeFirstCell(int level, quint64 node) const
    {
        return levelFirstCell(level) + node * m_nodeCells;
    }
    // Cells present in the node that starts at firstCell: b, or fewer at the end.
    quint64 nodeCellCount(quint64 firstCell) const
    {
        return firstCell >= m_keyCount ? 0 : qMin(m_nodeCells, m_keyCount - firstCell);
    }
    // First cell of child c (0..b) of the node that starts at firstCell; not below N means absent.
    quint64 childFirstCell(quint64 firstCell, quint64 child) const
    {
        return (m_nodeCells + 1) * firstCell + (child + 1) * m_nodeCells;
    }

    // Where the key of an ordinal (below N) is stored.
    Position positionOf(quint64 ordinal) const;
    // The ordinal stored in a cell of a known level (cell below N).
    quint64 ordinalOf(int level, quint64 cell) const;
    // How many ordinals from this one (at its position) lie in consecutive cells of its node: the
    // rest of a leaf, or 1 for a key of an upper level.
    quint64 consecutiveOrdinals(quint64 ordinal, const Position& position) const;
    // How many cells of its node before this ordinal's hold the ordinals just before it, in
    // order: the slots before it in a leaf laid out as in a full tree, else 0.
    quint64 precedingConsecutiveOrdinals(quint64 ordinal, const Position& position) const;

private:
    quint64 m_keyCount = 0;
    quint64 m_nodeCells = 0;
    int m_levels = 0;
    // Ordinals below m_leafOrdinals are placed as in a full tree; the rest fill the upper levels.
    quint64 m_leafOrdinals = 0;
    quint64 m_powers[64] = {};
};

} // namespace Vtl15
