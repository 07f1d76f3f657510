#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The record the archive keeps for each of its entries, in the order of its index: whether the
// entry's start was moved up to a multiple of the archive's alignment unit (1; written as the
// entry's type byte in the index), the file offset just past the entry's data, and the entry's
// stored name (without its terminating NUL). The default record has both numbers 0.
struct Vtl15CeaArchiverEntry
{
    quint8 aligned = 0;
    qint64 endOffset = 0;
    QByteArray name;

    Vtl15CeaArchiverEntry() = default;
    Vtl15CeaArchiverEntry(quint8 isAligned, qint64 end)
        : aligned(isAligned)
        , endOffset(end)
    {
    }
};

} // namespace Vtl15
