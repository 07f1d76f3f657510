/*
 * Answers key searches and ordinal steps on a stored key index by turning both into reads of whole
 * tree nodes. attach checks the footer and has to succeed before a query can yield a key. search
 * walks down from the root through nodeAt and leaves just an ordinal in m_cursor, while keyAt
 * turns an ordinal into a key and hands the run of cells around it to m_blockCursor, so that later
 * steps need no lookup. While a run is held, m_cursor may lag behind it, so code that relies on
 * m_cursor settles it or drops the run first.
 */
#include "CebBirchReader.h"

#include "BirchKeys.h"
#include "CebBirchIterator.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>

#include <utility>

namespace Vtl15 {

namespace {

// The window holds N cells, S segment ends, S high words and the count S, in the sizes
// CebBirchWriter writes. 5 keys in 2 segments take 20 + 16 + 8 + 4 = 48 bytes.
constexpr quint64 kCellBytes = 4;
constexpr quint64 kSegmentEndBytes = 8;
constexpr quint64 kHighWordBytes = 4;
constexpr quint64 kCountBytes = 4;

} // namespace

// Nothing is read before attach. nodeCells has to be the value the index was written with: the
// footer does not record it, and the place of a key depends on it.
CebBirchReader::CebBirchReader(IedDataStoragePtr storage, quint64 nodeCells)
    : m_storage(std::move(storage))
    , m_nodeCells(nodeCells)
{
}

CebBirchReader::~CebBirchReader()
{
    if (m_attached)
        detach();
}

Status CebBirchReader::attach()
{
    if (!m_storage || m_attached)
        return Status_OperationError;
    const quint64 size = m_storage->size();
    if (size < kCountBytes)
        return Status_OperationError;

    const uchar* countBytes = m_storage->mapRead(size - kCountBytes, kCountBytes);
    if (!countBytes)
        return Status_OperationError;
    const quint64 segments = qFromLittleEndian<quint32>(countBytes);
    m_storage->unmapRead(countBytes);
    // The number of keys is not stored but follows from what the footer leaves: with 48 bytes and
    // 2 segments the footer takes 28, and (48 - 28) / 4 gives 5 keys.
    const quint64 footer = (kSegmentEndBytes + kHighWordBytes) * segments + kCountBytes;
    if (segments < 1 || footer > size || (size - footer) % kCellBytes != 0)
        return Status_OperationError;
    const quint64 keys = (size - footer) / kCellBytes;
    const CebBirchLayout layout(keys, m_nodeCells);
    if (!layout.isValid() || segments > keys)
        return Status_OperationError;

    const uchar* ends = m_storage->mapRead(kCellBytes * keys, kSegmentEndBytes * segments);
    const uchar* highs = m_storage->mapRead(kCellBytes * keys + kSegmentEndBytes * segments,
                                            kHighWordBytes * segments);
    // Segment ends ascend strictly up to N - 1, high words ascend strictly.
    bool valid = ends && highs;
    for (quint64 i = 0; valid && i < segments; ++i) {
        const qint64 end = qFromLittleEndian<qint64>(ends + kSegmentEndBytes * i);
        // Starting from -1 makes the first end at least 0, so no segment is empty. With 5 keys the
        // ends 1 and 4 pass, while 1 and 1 or 1 and 5 fail.
        const qint64 previousEnd =
            i == 0 ? -1 : qFromLittleEndian<qint64>(ends + kSegmentEndBytes * (i - 1));
        valid = end > previousEnd && end < qint64(keys);
        if (valid && i > 0)
            valid = qFromLittleEndian<quint32>(highs + kHighWordBytes * i)
                > qFromLittleEndian<quint32>(highs + kHighWordBytes * (i - 1));
    }
    // The last segment has to end at the last key: highWordOf relies on this to find a segment for
    // an ordinal below N. valid is tested first because ends may be null here.
    valid = valid
        && qFromLittleEndian<qint64>(ends + kSegmentEndBytes * (segments - 1)) == qint64(keys) - 1;
    if (!valid) {
        if (ends)
            m_storage->unmapRead(ends);
        if (highs)
            m_storage->unmapRead(highs);
        return Status_OperationError;
    }

    m_layout = layout;
    m_segments = segments;
    m_segmentEnds = ends;
    m_highWords = highs;
    m_groups = BirchGroupTable{ends, highs, segments};
    m_blockCursor = CebBirchCursor(m_groups);
    m_segment = 0;
    clearNodes();
    // Set after clearNodes, whose settleCursor may write m_cursor.
    m_cursor = 0;
    m_attached = true;
    return Status_Ok;
}

bool CebBirchReader::isAttached() const
{
    return m_attached;
}

Status CebBirchReader::detach()
{
    if (!m_attached)
        return Status_OperationError;
    // The second table is released even if the first release fails, and the reader counts as
    // detached either way.
    bool released = m_storage->unmapRead(m_segmentEnds) == Status_Ok;
    released = m_storage->unmapRead(m_highWords) == Status_Ok && released;
    clearNodes();
    m_segmentEnds = nullptr;
    m_highWords = nullptr;
    m_groups = BirchGroupTable();
    m_blockCursor = CebBirchCursor();
    m_segments = 0;
    m_layout = CebBirchLayout();
    m_cursor = 0;
    m_attached = false;
    return released ? Status_Ok : Status_OperationError;
}

quint64 CebBirchReader::count() const
{
    return m_attached ? m_layout.keyCount() : 0;
}

quint64 CebBirchReader::cursor() const
{
    return m_blockCursor.hasBlock() ? m_blockCursor.recordNumber() : m_cursor;
}

void CebBirchReader::clearNodes()
{
    // The block cursor points into the low words of a cached node, so its ordinal is saved before
    // the nodes are freed, and the run is dropped with them.
    settleCursor();
    m_nodes.clear();
    m_cachedCells = 0;
    m_blockCursor.reset();
}

const CebBirchReader::Node* CebBirchReader::nodeAt(int level, quint64 firstCell)
{
    // Cells are numbered through all levels, so the first cell alone identifies a node.
    const auto found = m_nodes.find(firstCell);
    if (found != m_nodes.end())
        return found->second.get();

    const quint64 cells = m_layout.nodeCellCount(firstCell);
    // The whole cache goes at once, which ends the life of Node pointers from earlier calls;
    // callers finish with one node before they ask for the next. With nodes of 1024 cells, 4096
    // full ones fit.
    if (m_cachedCells + cells > kCachedCells)
        clearNodes();
    const uchar* data = m_storage->mapRead(kCellBytes * firstCell, kCellBytes * cells);
    if (!data) {
        qWarning() << "Unable to read a node of a key index at cell" << firstCell;
        return nullptr;
    }
    auto node = std::make_unique<Node>();
    node->firstCell = firstCell;
    node->lows.resize(cells);
    for (quint64 i = 0; i < cells; ++i)
        node->lows[i] = qFromLittleEndian<quint32>(data + kCellBytes * i);
    m_storage->unmapRead(data);

    // The cells of a node hold ascending ordinals, so the node lies in one segment when its
    // first and last cell do.
    const quint64 firstHigh = highWordOf(m_layout.ordinalOf(level, firstCell));
    const quint64 lastHigh = highWordOf(m_layout.ordinalOf(level, firstCell + cells - 1));
    node->severalSegments = firstHigh != lastHigh;
    // Kept already shifted, so that a whole key is high | lows[i].
    node->high = firstHigh << 32;
    if (node->severalSegments) {
        // The whole keys of a node over several segments, from the group tables, so that a
        // search bisects plain numbers.
        const quint64 inLevel = firstCell - m_layout.levelFirstCell(level);
        const CebBirchIterator begin(node->lows.data(), m_groups, &m_layout,
                                     CebBirchPosition(level, qint64(inLevel / m_nodeCells), 0));
        node->keys.resize(cells);
        for (quint64 i = 0; i < cells; ++i)
            node->keys[i] = begin[qint64(i)].value();
    }
    m_cachedCells += cells;
    const Node* kept = node.get();
    m_nodes.emplace(firstCell, std::move(node));
    return kept;
}

quint64 CebBirchReader::segmentEnd(quint64 segment) const
{
    return quint64(qFromLittleEndian<qint64>(m_segmentEnds + kSegmentEndBytes * segment));
}

// Segment ends are inclusive ordinals. m_segment remembers the last answer as a first guess, and a
// wrong guess only costs the search below.
quint64 CebBirchReader::highWordOf(quint64 ordinal)
{
    // Steps through the keys move the segment forward one at a time; other jumps bisect.
    if (!(ordinal <= segmentEnd(m_segment)
          && (m_segment == 0 || ordinal > segmentEnd(m_segment - 1)))) {
        if (m_segment + 1 < m_segments && ordinal > segmentEnd(m_segment)
            && ordinal <= segmentEnd(m_segment + 1)) {
            ++m_segment;
        } else {
            // Finds the first segment whose end is not below the ordinal. With ends 1 and 4,
            // ordinal 2 gives segment 1.
            quint64 low = 0;
            quint64 high = m_segments - 1;
            while (low < high) {
                const quint64 middle = low + (high - low) / 2;
                if (segmentEnd(middle) < ordinal)
                    low = middle + 1;
                else
                    high = middle;
            }
            m_segment = low;
        }
    }
    return qFromLittleEndian<quint32>(m_highWords + kHighWordBytes * m_segment);
}

quint64 CebBirchReader::keyAt(quint64 ordinal)
{
    // Dropped before nodeAt: if the cache is emptied there, settleCursor would otherwise write the
    // old run's ordinal over the m_cursor the caller has just set.
    m_blockCursor.reset();
    const CebBirchLayout::Position position = m_layout.positionOf(ordinal);
    const quint64 inLevel = position.cell - m_layout.levelFirstCell(position.level);
    const quint64 firstCell = position.cell - inLevel % m_nodeCells;
    const Node* node = nodeAt(position.level, firstCell);
    if (!node) {
        // After a failed read the cursor stands past the end, so a following next yields no key
        // instead of trying the same node again.
        m_cursor = m_layout.keyCount();
        return kBirchInvalidKey;
    }
    // The run is passed as slots, from its first to one past its last. With 5 keys in nodes of 2
    // cells, ordinal 1 sits in slot 1 of the first leaf with one key before it, so the bounds are
    // 0 and 2.
    const quint64 index = position.cell - firstCell;
    // The following keys of the same leaf are stepped through by the cursor.
    m_blockCursor.setBlock(
        node->lows.data(), ordinal,
        CebBirchPosition(position.level, qint64(position.node), int(index)),
        unsigned(index + m_layout.consecutiveOrdinals(ordinal, position)),
        unsigned(index - m_layout.precedingConsecutiveOrdinals(ordinal, position)));
    return (highWordOf(ordinal) << 32) | node->lows[index];
}

quint64 CebBirchReader::seek(quint64 ordinal)
{
    if (!m_attached)
        return kBirchInvalidKey;
    if (ordinal >= m_layout.keyCount()) {
        m_blockCursor.reset();
        m_cursor = m_layout.keyCount();
        return kBirchInvalidKey;
    }
    // The ordinal after the cursor's is the step a walk by ordinals takes.
    if (ordinal > 0 && cursor() == ordinal - 1)
        return next();
    m_cursor = ordinal;
    return keyAt(ordinal);
}

quint64 CebBirchReader::current()
{
    settleCursor();
    if (!m_attached || m_cursor >= m_layout.keyCount())
        return kBirchInvalidKey;
    return keyAt(m_cursor);
}

quint64 CebBirchReader::nextAcrossGroup()
{
    // The ordinal stepped from, before the run's cursor moves: where it answers no key (the
    // run's end, or a stored key that reads as none) the step goes on from there.
    settleCursor();
    const CebBirchKey key = m_blockCursor.next();
    if (key.isValid())
        return key.value();
    // Dropped before nextOutsideRun, whose own settleCursor would otherwise replace the saved
    // ordinal with that of the moved run.
    m_blockCursor.reset();
    return nextOutsideRun();
}

quint64 CebBirchReader::nextOutsideRun()
{
    if (!m_attached)
        return kBirchInvalidKey;
    settleCursor();
    if (m_cursor + 1 >= m_layout.keyCount()) {
        m_blockCursor.reset();
        m_cursor = m_layout.keyCount();
        return kBirchInvalidKey;
    }
    ++m_cursor;
    return keyAt(m_cursor);
}

quint64 CebBirchReader::previous()
{
    // The step back inside the run and group the block cursor holds.
    quint64 inGroup = 0;
    if (m_blockCursor.previousInGroup(inGroup))
        return inGroup;
    settleCursor();
    if (!m_attached || m_cursor == 0)
        return kBirchInvalidKey;
    // From past the end, where m_cursor is N, this reaches the last key.
    --m_cursor;
    return keyAt(m_cursor);
}

// An index may hold equal keys: this lands on the first of them, upperBound behind the last.
quint64 CebBirchReader::lowerBound(quint64 key)
{
    return search(key, false);
}

quint64 CebBirchReader::upperBound(quint64 key)
{
    return search(key, true);
}

// Each node offers its first key at or above the wanted one (strictly above if above is set), and
// the walk goes on in the child just before that key, so a deeper find is smaller or equal and
// replaces the candidate. For keys 10, 20, 30, 40, 50 in nodes of 2 cells the root holds 30 and
// 50: lowerBound(35) takes 50, then 40 from the leaf at cell 4, which is ordinal 3.
quint64 CebBirchReader::search(quint64 key, bool above)
{
    if (!m_attached)
        return kBirchInvalidKey;
    const quint64 n = m_layout.keyCount();
    quint64 candidateKey = kBirchInvalidKey;
    // The level and cell of the candidate; its ordinal is worked out once, at the end.
    int candidateLevel = -1;
    quint64 candidateCell = 0;
    quint64 firstCell = 0;
    // The last level may be partly filled: a child starting at or behind n is absent, and the
    // candidate from above stands.
    for (int level = 0; level < m_layout.levels() && firstCell < n; ++level) {
        const Node* node = nodeAt(level, firstCell);
        if (!node) {
            m_blockCursor.reset();
            m_cursor = n;
            return kBirchInvalidKey;
        }
        const quint64 cells = node->lows.size();
        quint64 low = 0;
        if (node->severalSegments) {
            const auto begin = node->keys.begin();
            low = quint64((above ? std::upper_bound(begin, node->keys.end(), key)
                                 : std::lower_bound(begin, node->keys.end(), key))
                          - begin);
        } else if ((key >> 32) > (node->high >> 32)) {
            // The whole node lies below the wanted key. In the opposite case, a node with a
            // greater high word, low stays 0 and its first key qualifies.
            low = cells;
        } else if ((key >> 32) == (node->high >> 32)) {
            const quint32 lowWord = quint32(key);
            const auto begin = node->lows.begin();
            low = quint64((above ? std::upper_bound(begin, node->lows.end(), lowWord)
                                 : std::lower_bound(begin, node->lows.end(), lowWord))
                          - begin);
        }
        if (low < cells) {
            candidateKey = node->severalSegments ? node->keys[low] : node->high | node->lows[low];
            candidateLevel = level;
            candidateCell = firstCell + low;
        }
        // With no match in the node the walk takes the last child, number m_nodeCells. Nodes with
        // fewer cells occur only at the last level, where the loop ends.
        firstCell = m_layout.childFirstCell(firstCell, low == cells ? m_nodeCells : low);
    }
    // A run left from before would override m_cursor. None is set up here, so the first step after
    // a search goes through keyAt.
    m_blockCursor.reset();
    m_cursor = candidateLevel < 0 ? n : m_layout.ordinalOf(candidateLevel, candidateCell);
    return candidateKey;
}

} // namespace Vtl15
