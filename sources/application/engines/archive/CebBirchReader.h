#pragma once

#include "CebBirchLayout.h"
#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Reads a key-ordered index written by CebBirchWriter: searches for the first key at or above
// (lowerBound) or above (upperBound) a key and steps through the keys in order. Holds the two
// segment tables and one node per tree level; a step inside a node maps nothing. Each reader has
// its own cursor and belongs to one thread; several readers may share a window.
class CebBirchReader
{
public:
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
    quint64 next();
    quint64 previous();
    quint64 lowerBound(quint64 key);
    quint64 upperBound(quint64 key);

private:
    struct Node
    {
        quint64 firstCell = ~quint64(0);
        const uchar* data = nullptr;
    };

    quint64 keyAt(quint64 ordinal);
    quint64 keyInNode(int level, quint64 cell);
    const uchar* nodeData(int level, quint64 firstCell);
    quint64 highWordOf(quint64 ordinal);
    quint64 search(quint64 key, bool above);

    IedDataStoragePtr m_storage;
    quint64 m_nodeCells = 1024;
    bool m_attached = false;
    quint64 m_cursor = 0;
    CebBirchLayout m_layout;
    quint64 m_segments = 0;
    const uchar* m_segmentEnds = nullptr;
    const uchar* m_highWords = nullptr;
    quint64 m_segment = 0;
    QVector<Node> m_nodes;
};

} // namespace Vtl15
