#pragma once

#include "BirchGroupTable.h"
#include "CebBirchCursor.h"
#include "CebBirchLayout.h"
#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Vtl15 {

// Reads a key-ordered index written by CebBirchWriter: searches for the first key at or above
// (lowerBound) or above (upperBound) a key and steps through the keys in order. Holds the two
// segment tables and keeps the nodes it has read, decoded, in a cache of its own (at most
// kCachedCells cells, 4 bytes each, plus 8 per cell of a node that spans several segments); the
// cache is emptied when full and on detach. A step inside a leaf touches only the cached node.
// The index is read as it stood when a node was first read: a reader does not see later writes
// to its window. Each reader has its own cursor and belongs to one thread; several readers may
// share a window.
class CebBirchReader
{
public:
    // Largest number of cells the node cache of one reader holds.
    static constexpr quint64 kCachedCells = quint64(4) << 20;

    CebBirchReader(IedDataStoragePtr storage, quint64 nodeCells = 1024);
    virtual ~CebBirchReader();

    CebBirchReader(const CebBirchReader&) = delete;
    CebBirchReader& operator=(const CebBirchReader&) = delete;

    // Status_OperationError without a window, for an empty window, when attached already, or when
    // the footer is not that of a complete index; the cursor then stands at ordinal 0.
    Status attach();
    bool isAttached() const;
    // Status_OperationError when not attached or when a buffer cannot be released.
    Status detach();

    // Number of keys (0 while detached).
    quint64 count() const;
    // Ordinal at the cursor; count() means past the end.
    quint64 cursor() const;

    // Every query yields kBirchInvalidKey when there is no such key or the reader is detached.
    quint64 seek(quint64 ordinal);
    quint64 current();
    quint64 next()
    {
        // The step inside the run of consecutive keys of the current leaf, where the block
        // cursor holds the ordinal (settleCursor).
        quint64 inGroup = 0;
        if (m_blockCursor.nextInGroup(inGroup))
            return inGroup;
        return nextAcrossGroup();
    }
    quint64 previous();
    quint64 lowerBound(quint64 key);
    quint64 upperBound(quint64 key);

private:
    // One node as read from the window: its cells' low words and, when the node's keys lie in
    // one segment, the high word of them all (else its whole keys, taken from the group tables
    // when the node is read).
    struct Node
    {
        quint64 firstCell = 0;
        std::vector<quint32> lows;
        bool severalSegments = false;
        quint64 high = 0;
        std::vector<quint64> keys;
    };

    // The step past the current group: into the next group of the run, or out of the run.
    quint64 nextAcrossGroup();
    quint64 nextOutsideRun();
    // While the block cursor holds a run, the ordinal at the cursor is its record number: the
    // steps through the run leave m_cursor behind, and this brings it up to date.
    void settleCursor()
    {
        if (m_blockCursor.hasBlock())
            m_cursor = m_blockCursor.recordNumber();
    }
    quint64 keyAt(quint64 ordinal);
    const Node* nodeAt(int level, quint64 firstCell);
    quint64 highWordOf(quint64 ordinal);
    quint64 segmentEnd(quint64 segment) const;
    quint64 search(quint64 key, bool above);
    void clearNodes();

    IedDataStoragePtr m_storage;
    quint64 m_nodeCells = 1024;
    bool m_attached = false;
    quint64 m_cursor = 0;
    CebBirchLayout m_layout;
    quint64 m_segments = 0;
    const uchar* m_segmentEnds = nullptr;
    const uchar* m_highWords = nullptr;
    BirchGroupTable m_groups;
    quint64 m_segment = 0;

    std::unordered_map<quint64, std::unique_ptr<Node>> m_nodes;
    quint64 m_cachedCells = 0;

    // Holds the run of consecutive ordinals in the cells of one cached node, or no block; while
    // it holds one, its record number is the cursor's ordinal.
    CebBirchCursor m_blockCursor;
};

} // namespace Vtl15
