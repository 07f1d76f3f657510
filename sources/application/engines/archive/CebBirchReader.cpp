#include "CebBirchReader.h"

#include "BirchKeys.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <utility>

namespace Vtl15 {

namespace {

constexpr quint64 kCellBytes = 4;
constexpr quint64 kSegmentEndBytes = 8;
constexpr quint64 kHighWordBytes = 4;
constexpr quint64 kCountBytes = 4;

} // namespace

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
        const qint64 previousEnd =
            i == 0 ? -1 : qFromLittleEndian<qint64>(ends + kSegmentEndBytes * (i - 1));
        valid = end > previousEnd && end < qint64(keys);
        if (valid && i > 0)
            valid = qFromLittleEndian<quint32>(highs + kHighWordBytes * i)
                > qFromLittleEndian<quint32>(highs + kHighWordBytes * (i - 1));
    }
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
    m_segment = 0;
    m_nodes = QVector<Node>(layout.levels());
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
    bool released = m_storage->unmapRead(m_segmentEnds) == Status_Ok;
    released = m_storage->unmapRead(m_highWords) == Status_Ok && released;
    for (Node& node : m_nodes) {
        if (node.data)
            released = m_storage->unmapRead(node.data) == Status_Ok && released;
    }
    m_nodes.clear();
    m_segmentEnds = nullptr;
    m_highWords = nullptr;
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
    return m_cursor;
}

const uchar* CebBirchReader::nodeData(int level, quint64 firstCell)
{
    Node& node = m_nodes[level];
    if (node.data && node.firstCell == firstCell)
        return node.data;
    if (node.data) {
        m_storage->unmapRead(node.data);
        node.data = nullptr;
    }
    node.data =
        m_storage->mapRead(kCellBytes * firstCell, kCellBytes * m_layout.nodeCellCount(firstCell));
    node.firstCell = firstCell;
    if (!node.data)
        qWarning() << "Unable to read a node of a key index at cell" << firstCell;
    return node.data;
}

quint64 CebBirchReader::highWordOf(quint64 ordinal)
{
    auto endOf = [this](quint64 segment) {
        return quint64(qFromLittleEndian<qint64>(m_segmentEnds + kSegmentEndBytes * segment));
    };
    // Steps through the keys move the segment forward one at a time; other jumps bisect.
    if (!(ordinal <= endOf(m_segment) && (m_segment == 0 || ordinal > endOf(m_segment - 1)))) {
        if (m_segment + 1 < m_segments && ordinal > endOf(m_segment)
            && ordinal <= endOf(m_segment + 1)) {
            ++m_segment;
        } else {
            quint64 low = 0;
            quint64 high = m_segments - 1;
            while (low < high) {
                const quint64 middle = low + (high - low) / 2;
                if (endOf(middle) < ordinal)
                    low = middle + 1;
                else
                    high = middle;
            }
            m_segment = low;
        }
    }
    return qFromLittleEndian<quint32>(m_highWords + kHighWordBytes * m_segment);
}

quint64 CebBirchReader::keyInNode(int level, quint64 cell)
{
    const quint64 inLevel = cell - m_layout.levelFirstCell(level);
    const quint64 firstCell = cell - inLevel % m_nodeCells;
    const uchar* data = nodeData(level, firstCell);
    if (!data)
        return kBirchInvalidKey;
    const quint64 low = qFromLittleEndian<quint32>(data + kCellBytes * (cell - firstCell));
    return (highWordOf(m_layout.ordinalOf(level, cell)) << 32) | low;
}

quint64 CebBirchReader::keyAt(quint64 ordinal)
{
    const CebBirchLayout::Position position = m_layout.positionOf(ordinal);
    const quint64 key = keyInNode(position.level, position.cell);
    if (key == kBirchInvalidKey)
        m_cursor = m_layout.keyCount();
    return key;
}

quint64 CebBirchReader::seek(quint64 ordinal)
{
    if (!m_attached)
        return kBirchInvalidKey;
    if (ordinal >= m_layout.keyCount()) {
        m_cursor = m_layout.keyCount();
        return kBirchInvalidKey;
    }
    m_cursor = ordinal;
    return keyAt(ordinal);
}

quint64 CebBirchReader::current()
{
    if (!m_attached || m_cursor >= m_layout.keyCount())
        return kBirchInvalidKey;
    return keyAt(m_cursor);
}

quint64 CebBirchReader::next()
{
    if (!m_attached)
        return kBirchInvalidKey;
    if (m_cursor + 1 >= m_layout.keyCount()) {
        m_cursor = m_layout.keyCount();
        return kBirchInvalidKey;
    }
    ++m_cursor;
    return keyAt(m_cursor);
}

quint64 CebBirchReader::previous()
{
    if (!m_attached || m_cursor == 0)
        return kBirchInvalidKey;
    --m_cursor;
    return keyAt(m_cursor);
}

quint64 CebBirchReader::lowerBound(quint64 key)
{
    return search(key, false);
}

quint64 CebBirchReader::upperBound(quint64 key)
{
    return search(key, true);
}

quint64 CebBirchReader::search(quint64 key, bool above)
{
    if (!m_attached)
        return kBirchInvalidKey;
    const quint64 n = m_layout.keyCount();
    quint64 candidateKey = kBirchInvalidKey;
    quint64 candidateOrdinal = n;
    quint64 firstCell = 0;
    for (int level = 0; level < m_layout.levels() && firstCell < n; ++level) {
        const quint64 cells = m_layout.nodeCellCount(firstCell);
        quint64 low = 0;
        quint64 high = cells;
        while (low < high) {
            const quint64 middle = low + (high - low) / 2;
            const quint64 stored = keyInNode(level, firstCell + middle);
            if (stored == kBirchInvalidKey && !nodeData(level, firstCell)) {
                m_cursor = n;
                return kBirchInvalidKey;
            }
            const bool before = above ? stored <= key : stored < key;
            if (before)
                low = middle + 1;
            else
                high = middle;
        }
        if (low < cells) {
            candidateKey = keyInNode(level, firstCell + low);
            candidateOrdinal = m_layout.ordinalOf(level, firstCell + low);
        }
        firstCell = m_layout.childFirstCell(firstCell, low == cells ? m_nodeCells : low);
    }
    m_cursor = candidateOrdinal;
    return candidateKey;
}

} // namespace Vtl15
