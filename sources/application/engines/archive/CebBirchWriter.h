#pragma once

#include "BirchKeys.h"
#include "CebBirchLayout.h"
#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>
#include <QtCore/QtEndian>

namespace Vtl15 {

// Writes N ascending 64-bit keys into a window as a key-ordered index: the cells (low words in
// tree order), then the segment ends, the segment high words and their count S. The window must
// be 4·N + 12·S + 4 bytes long. Belongs to one thread.
class CebBirchWriter
{
public:
    // Node size 1024, used by every index of the archive.
    static constexpr quint64 kDefaultNodeCells = 1024;

    CebBirchWriter(IedDataStoragePtr storage, quint64 segmentCount, quint64 keyCount,
                   quint64 nodeCells = kDefaultNodeCells);
    virtual ~CebBirchWriter();

    CebBirchWriter(const CebBirchWriter&) = delete;
    CebBirchWriter& operator=(const CebBirchWriter&) = delete;

    // Status_OperationError when already open or when N is 0 (or too large).
    virtual Status begin();
    // Stores the next key. Status_OperationError when not open, for the invalid key, after N keys
    // or when the window refuses a buffer; Status_ArgumentInvalid (logged "invalid key order") for
    // a key below the previous one. Equal keys are accepted.
    Status add(quint64 key)
    {
        // The common case, inlined: the key goes into the cell after the last one of its leaf,
        // in the same segment, and is not the last key.
        if (m_open && m_count > 0 && m_runLeft > 0 && key != kBirchInvalidKey && key >= m_lastKey
            && (key >> 32) == (m_lastKey >> 32) && m_count + 1 < m_layout.keyCount()) {
            uchar* buffer = m_nodeBuffers.at(m_lastPosition.level);
            if (buffer) {
                ++m_lastPosition.slot;
                ++m_lastPosition.cell;
                qToLittleEndian<quint32>(quint32(key), buffer + 4 * m_lastPosition.slot);
                ++m_count;
                m_lastKey = key;
                --m_runLeft;
                return Status_Ok;
            }
        }
        return addAny(key);
    }
    // Stores count keys whose high word is high and low words lows, as add of each in order
    // would; the stretches of them that fill the cells after the last key of its leaf are
    // copied at once.
    Status addRun(quint32 high, const quint32* lows, quint64 count);
    // Writes the nodes still held into the window. Status_OperationError when some but not all N
    // keys were added; a failing write-back gives its status.
    virtual Status end();

    quint64 count() const;

    // Bytes of an index entry of N keys in S segments.
    static quint64 entrySize(quint64 keyCount, quint64 segmentCount);

private:
    // add of any key: a new leaf or segment, the last key, or a refused one.
    Status addAny(quint64 key);
    // Points buffer at the leaf that starts at firstCell, in the window of leaves held or in a
    // new one (the one held written back first).
    Status mapLeaf(quint64 firstCell, uchar*& buffer);
    Status writeFooter();
    Status releaseNodes();

    IedDataStoragePtr m_storage;
    quint64 m_expectedSegments = 0;
    CebBirchLayout m_layout;
    quint64 m_lastKey = ~quint64(0);
    quint64 m_count = 0;
    bool m_open = false;
    QVector<qint64> m_segmentEnds;
    QVector<quint32> m_highWords;
    // Per level the buffer of the node being filled.
    QVector<uchar*> m_nodeBuffers;
    // The position of the last key stored and how many of the following ordinals lie in the
    // cells after it (the rest of its leaf), so that a leaf is filled without the arithmetic.
    CebBirchLayout::Position m_lastPosition;
    quint64 m_runLeft = 0;
    // The leaves are filled one after another: they are held this many at a time, in one buffer
    // over their cells [m_leafWindowBegin, m_leafWindowEnd), not one buffer each.
    static constexpr quint64 kLeafWindowNodes = 64;
    uchar* m_leafWindow = nullptr;
    quint64 m_leafWindowBegin = 0;
    quint64 m_leafWindowEnd = 0;
};

} // namespace Vtl15
