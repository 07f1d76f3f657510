/*
 * Writes ascending keys in one pass into the cells of an implicit B-tree, at the places
 * CebBirchLayout computes. The number of keys has to be known at construction, since the cell of a
 * key depends on it. After begin, addAny and addRun store the low words and collect one high word
 * and one end per segment; the add of the last key writes these as the footer, and end releases
 * the windows still mapped. Each upper level keeps one node mapped, while the leaves share a
 * larger window.
 */
#include "CebBirchWriter.h"

#include "BirchKeys.h"
#include "CebBirchKey.h"
#include "StatusChain.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <utility>

namespace Vtl15 {

namespace {

constexpr quint64 kCellBytes = 4;
constexpr quint64 kSegmentEndBytes = 8;
constexpr quint64 kHighWordBytes = 4;
constexpr quint64 kCountBytes = 4;

quint32 highWord(quint64 key)
{
    return quint32(key >> 32);
}

} // namespace

CebBirchWriter::CebBirchWriter(IedDataStoragePtr storage, quint64 segmentCount, quint64 keyCount,
                               quint64 nodeCells)
    : m_storage(std::move(storage))
    , m_expectedSegments(segmentCount)
    , m_layout(keyCount, nodeCells)
{
    // An invalid layout leaves the list empty, and begin then refuses.
    if (m_layout.isValid())
        m_nodeBuffers.fill(nullptr, m_layout.levels());
}

CebBirchWriter::~CebBirchWriter()
{
    // After a successful end there is nothing left to release; otherwise a failure can only be
    // logged here.
    const Status status = releaseNodes();
    if (status != Status_Ok)
        qWarning() << "Unable to write the last nodes of a key index. status:"
                   << qPrintable(statusToString(status));
}

quint64 CebBirchWriter::entrySize(quint64 keyCount, quint64 segmentCount)
{
    return kCellBytes * keyCount + (kSegmentEndBytes + kHighWordBytes) * segmentCount + kCountBytes;
}

Status CebBirchWriter::begin()
{
    if (m_open || !m_layout.isValid() || !m_storage)
        return Status_OperationError;
    m_open = true;
    return Status_Ok;
}

Status CebBirchWriter::addAny(quint64 key)
{
    const quint64 n = m_layout.keyCount();
    if (!m_open || key == kBirchInvalidKey || m_count >= n)
        return Status_OperationError;

    // The segment lists change only once the key is stored.
    bool newSegment = false;
    if (m_count > 0) {
        // Equal keys are accepted; only a smaller one is refused.
        if (key < m_lastKey) {
            qWarning() << "invalid key order" << CebBirchKey(key) << CebBirchKey(m_lastKey);
            return Status_ArgumentInvalid;
        }
        // A segment is a run of keys with one high word: 0x200000001 after 0x100000005 opens a new
        // one, although its low word is smaller.
        newSegment = highWord(key) != highWord(m_lastKey);
    }
    const bool last = m_count == n - 1;

    CebBirchLayout::Position position;
    quint64 runLeft = 0;
    // m_runLeft counts the cells behind the last key that take the next ordinals, so the place is
    // computed anew only when a run ends. With 5 keys in nodes of 2 cells the cells are filled in
    // the order 2, 3, 0, 4, 1.
    if (m_count > 0 && m_runLeft > 0) {
        position = m_lastPosition;
        ++position.slot;
        ++position.cell;
        runLeft = m_runLeft - 1;
    } else {
        position = m_layout.positionOf(m_count);
        // consecutiveOrdinals counts the key itself, hence the minus 1.
        runLeft = m_layout.consecutiveOrdinals(m_count, position) - 1;
    }
    uchar*& buffer = m_nodeBuffers[position.level];
    // The slots of a node are filled in ascending order and the nodes of a level one after
    // another. Slot 0 therefore means that the level's previous node is complete, and one buffer
    // per level is enough.
    if (position.slot == 0 && position.level == m_layout.levels() - 1) {
        const Status mapped = mapLeaf(position.cell, buffer);
        if (mapped != Status_Ok)
            return mapped;
    } else if (position.slot == 0) {
        if (buffer) {
            uchar* previous = buffer;
            // Cleared before the release, so that a failed unmapWrite is not followed by a second
            // one for the same pointer.
            buffer = nullptr;
            const Status released = m_storage->unmapWrite(previous);
            if (released != Status_Ok)
                return released;
        }
        const quint64 firstCell = position.cell;
        buffer = m_storage->mapWrite(kCellBytes * firstCell,
                                     kCellBytes * m_layout.nodeCellCount(firstCell));
        if (!buffer)
            return Status_OperationError;
    }
    if (!buffer)
        return Status_OperationError;
    qToLittleEndian<quint32>(quint32(key), buffer + kCellBytes * position.slot);

    // m_count is the ordinal of this key, so the segment before it ends at m_count - 1.
    if (newSegment) {
        m_highWords.append(highWord(m_lastKey));
        m_segmentEnds.append(qint64(m_count) - 1);
    }
    if (last) {
        // No later key will close the final segment, so the last key does it and writes the footer
        // here, not in end.
        m_highWords.append(highWord(key));
        m_segmentEnds.append(qint64(n) - 1);
        const Status footer = writeFooter();
        if (footer != Status_Ok) {
            m_segmentEnds.removeLast();
            m_highWords.removeLast();
            return footer;
        }
    }
    ++m_count;
    m_lastKey = key;
    m_lastPosition = position;
    m_runLeft = runLeft;
    return Status_Ok;
}

Status CebBirchWriter::addRun(quint32 high, const quint32* lows, quint64 count)
{
    const quint64 highBits = quint64(high) << 32;
    for (quint64 i = 0; i < count;) {
        const quint64 key = highBits | lows[i];
        // Keys are copied in bulk only where add would have nothing but a cell to write: same
        // segment, room in the run, and not the last key, which has to pass through add for the
        // footer.
        uchar* buffer = m_open && m_count > 0 && m_runLeft > 0 && key != kBirchInvalidKey
                && key >= m_lastKey && (key >> 32) == (m_lastKey >> 32)
                && m_count + 1 < m_layout.keyCount()
            ? m_nodeBuffers.at(m_lastPosition.level)
            : nullptr;
        if (!buffer) {
            const Status added = add(key);
            if (added != Status_Ok)
                return added;
            ++i;
            continue;
        }
        // What add would do key by key: the cells after the last key of its leaf, as long as
        // the keys ascend and the last key of the index is not among them.
        quint64 n = std::min({count - i, m_runLeft, m_layout.keyCount() - 1 - m_count});
        // lows[i] was checked above, so the test starts at the second key. Of 3, 5, 4 the first
        // two are copied; the 4 then fails the check above and goes to add.
        for (quint64 j = 1; j < n; ++j) {
            if (lows[i + j] < lows[i + j - 1] || (highBits | lows[i + j]) == kBirchInvalidKey) {
                n = j;
                break;
            }
        }
        qToLittleEndian<quint32>(lows + i, qsizetype(n),
                                 buffer + kCellBytes * (m_lastPosition.slot + 1));
        // Level and node stay the same, because a run does not leave its node.
        m_lastPosition.slot += n;
        m_lastPosition.cell += n;
        m_count += n;
        m_runLeft -= n;
        m_lastKey = highBits | lows[i + n - 1];
        i += n;
    }
    return Status_Ok;
}

Status CebBirchWriter::mapLeaf(quint64 firstCell, uchar*& buffer)
{
    // The leaves lie one after another at the last level, which ends with the index's cells.
    const quint64 cells = m_layout.nodeCellCount(firstCell);
    // A new window is mapped only when the leaf does not lie wholly in the current one. buffer is
    // cleared first, as it may point into the window about to be released.
    if (!m_leafWindow || firstCell < m_leafWindowBegin || firstCell + cells > m_leafWindowEnd) {
        buffer = nullptr;
        if (m_leafWindow) {
            uchar* previous = m_leafWindow;
            m_leafWindow = nullptr;
            const Status released = m_storage->unmapWrite(previous);
            if (released != Status_Ok)
                return released;
        }
        const quint64 end =
            qMin(m_layout.keyCount(), firstCell + kLeafWindowNodes * m_layout.nodeCells());
        m_leafWindow = m_storage->mapWrite(kCellBytes * firstCell, kCellBytes * (end - firstCell));
        if (!m_leafWindow)
            return Status_OperationError;
        m_leafWindowBegin = firstCell;
        m_leafWindowEnd = end;
    }
    // With nodes of 1024 cells and a window from cell 1024, the leaf at cell 2048 starts 4096
    // bytes in.
    buffer = m_leafWindow + kCellBytes * (firstCell - m_leafWindowBegin);
    return Status_Ok;
}

Status CebBirchWriter::writeFooter()
{
    const quint64 segments = quint64(m_segmentEnds.size());
    // The footer is sized by the segments found, and a difference from the number given at
    // construction is only logged. CebBirchReader looks for the count in the last 4 bytes of its
    // window.
    if (segments != m_expectedSegments)
        qWarning() << "Key index with" << segments << "segments, sized for" << m_expectedSegments;
    const quint64 offset = kCellBytes * m_layout.keyCount();
    const quint64 size = (kSegmentEndBytes + kHighWordBytes) * segments + kCountBytes;
    uchar* footer = m_storage->mapWrite(offset, size);
    if (!footer)
        return Status_OperationError;
    uchar* at = footer;
    for (qint64 end : qAsConst(m_segmentEnds)) {
        qToLittleEndian<qint64>(end, at);
        at += kSegmentEndBytes;
    }
    for (quint32 high : qAsConst(m_highWords)) {
        qToLittleEndian<quint32>(high, at);
        at += kHighWordBytes;
    }
    qToLittleEndian<quint32>(quint32(segments), at);
    return m_storage->unmapWrite(footer);
}

Status CebBirchWriter::releaseNodes()
{
    Status result = Status_Ok;
    // The leaf's buffer lies in the window of leaves, released with it.
    if (!m_nodeBuffers.isEmpty())
        m_nodeBuffers.last() = nullptr;
    for (uchar*& buffer : m_nodeBuffers) {
        if (!buffer)
            continue;
        uchar* data = buffer;
        // Cleared before the release, so a later call, such as the destructor's after end, skips
        // it. A failure does not stop the remaining releases.
        buffer = nullptr;
        const Status status = m_storage->unmapWrite(data);
        keepFirstFailure(result, status);
    }
    if (m_leafWindow) {
        uchar* data = m_leafWindow;
        m_leafWindow = nullptr;
        keepFirstFailure(result, m_storage->unmapWrite(data));
    }
    return result;
}

Status CebBirchWriter::end()
{
    // A partly filled index is refused and stays open, so the missing keys can still be added; one
    // without a single key may be closed.
    if (m_count != 0 && m_count != m_layout.keyCount())
        return Status_OperationError;
    m_open = false;
    return releaseNodes();
}

quint64 CebBirchWriter::count() const
{
    return m_count;
}

} // namespace Vtl15
