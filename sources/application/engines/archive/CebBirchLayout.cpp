#include "CebBirchLayout.h"

namespace Vtl15 {

CebBirchLayout::CebBirchLayout(quint64 keyCount, quint64 nodeCells)
    : m_keyCount(keyCount)
    , m_nodeCells(nodeCells)
{
    if (!isValid())
        return;
    const quint64 fanOut = nodeCells + 1;
    // L = 1 + floor(log_(b+1) N); powers[i] = (b+1)^i for i = 0 .. L.
    m_powers[0] = 1;
    while (m_powers[m_levels] <= keyCount) {
        m_powers[m_levels + 1] = m_powers[m_levels] * fanOut;
        ++m_levels;
    }
    const quint64 lastLevelCells = keyCount - (m_powers[m_levels - 1] - 1);
    m_leafOrdinals = (lastLevelCells / nodeCells) * fanOut + lastLevelCells % nodeCells;
}

bool CebBirchLayout::isValid() const
{
    return m_keyCount >= 1 && m_keyCount <= kMaxKeys && m_nodeCells >= 1
        && m_nodeCells <= kMaxNodeCells;
}

CebBirchLayout::Position CebBirchLayout::positionOf(quint64 ordinal) const
{
    const quint64 fanOut = m_nodeCells + 1;
    quint64 x = ordinal < m_leafOrdinals
        ? ordinal + 1
        : (ordinal - m_leafOrdinals + m_leafOrdinals / fanOut) * fanOut + fanOut;
    int divisions = 0;
    while (x % fanOut == 0) {
        x /= fanOut;
        ++divisions;
    }
    Position position;
    position.level = m_levels - 1 - divisions;
    position.node = (x - 1) / fanOut;
    position.slot = (x - 1) % fanOut;
    position.cell = nodeFirstCell(position.level, position.node) + position.slot;
    return position;
}

quint64 CebBirchLayout::ordinalOf(int level, quint64 cell) const
{
    const quint64 fanOut = m_nodeCells + 1;
    const quint64 inLevel = cell - levelFirstCell(level);
    const quint64 node = inLevel / m_nodeCells;
    const quint64 slot = inLevel % m_nodeCells;
    // The in-order position in a full tree of L levels, 1-based.
    const quint64 x = (node * fanOut + slot + 1) * m_powers[m_levels - 1 - level];
    if (x - 1 < m_leafOrdinals)
        return x - 1;
    return m_leafOrdinals + x / fanOut - 1 - m_leafOrdinals / fanOut;
}

quint64 CebBirchLayout::consecutiveOrdinals(quint64 ordinal, const Position& position) const
{
    // Below m_leafOrdinals the leaves are laid out as in a full tree: the keys of a leaf follow
    // one another up to its last slot, and the next ordinal is a separator of an upper level.
    const quint64 firstCell = nodeFirstCell(position.level, position.node);
    const quint64 inNode = nodeCellCount(firstCell) - position.slot;
    if (position.level == m_levels - 1 && ordinal < m_leafOrdinals)
        return qMin(qMin(m_nodeCells - position.slot, inNode), m_leafOrdinals - ordinal);
    // Above the leaves the in-order walk goes from a cell into the child after it; where that
    // child is absent, so are all later children of the node (the last level is filled from its
    // first node), and the walk goes on through the node's next cells. So do the keys behind the
    // last leaf, a third of a large index.
    if (childFirstCell(firstCell, position.slot + 1) < m_keyCount)
        return 1;
    return qMin(inNode, m_keyCount - ordinal);
}

quint64 CebBirchLayout::precedingConsecutiveOrdinals(quint64 ordinal,
                                                     const Position& position) const
{
    return position.level == m_levels - 1 && ordinal < m_leafOrdinals ? position.slot : 0;
}

} // namespace Vtl15
