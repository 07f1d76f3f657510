#pragma once

#include "Vtl15CeaArchiverEntry.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

// The entry index at the end of an archive file: its byte form, its reading with every offset
// checked, the search for the last complete index of a file whose end was cut off, and the order
// of file changes that replaces one index by the next without ever leaving a file that does not
// open.
namespace ArchiveIndex {

// Offset of the first entry and the value that starts every index.
constexpr qint64 kDataStart = 12;
// Longest entry name in bytes, and the longest name region a reader looks through for its NUL.
constexpr int kMaxNameBytes = 499;
constexpr int kMaxNameRegionBytes = kMaxNameBytes + 1;
// Entry types (Vtl15CeaArchiverEntry::aligned): 1 = the start is rounded up to the alignment unit.
constexpr quint8 kTypeUnaligned = 0;
constexpr quint8 kTypeAligned = 1;

// One complete index on disk: the file is valid up to indexOffset + indexBytes.size().
struct State
{
    qint64 indexOffset = kDataStart;
    QByteArray indexBytes;
    qint64 fileLength() const { return indexOffset + qint64(indexBytes.size()); }
};

// One change of the file: a length change when resizeTo >= 0, else a write of bytes at offset.
// When reaches is set, the file holds the complete index of state once the step is done.
struct FileStep
{
    qint64 resizeTo = -1;
    qint64 offset = 0;
    QByteArray bytes;
    bool reaches = false;
    State state;
};

// Reads up to size bytes at offset; fewer at the end of the file.
using ByteReader = std::function<QByteArray(qint64 offset, qint64 size)>;

// Start of entry index within entries (the previous end, rounded up for aligned entries). A unit
// of 0 is taken as 1.
qint64 entryStart(const QVector<Vtl15CeaArchiverEntry>& entries, int index, quint32 alignment);

// The index bytes: the data start, then per entry type, name, NUL and end offset.
QByteArray encode(const QVector<Vtl15CeaArchiverEntry>& entries);

// Reads the index that occupies exactly [indexOffset, fileLength). Status_ReadError for a short
// region, a name without NUL within kMaxNameRegionBytes, an empty name, an unknown type, an entry
// that ends before its start or after the index, or a last entry that does not end at the index;
// Status_OperationError when the region does not start with the data start.
Status parse(const ByteReader& read, qint64 indexOffset, qint64 fileLength, quint32 alignment,
             QVector<Vtl15CeaArchiverEntry>* entries);

// Reads the index of a file of fileLength bytes (pointer in its last 8 bytes).
Status parseFile(const ByteReader& read, qint64 fileLength, quint32 alignment, qint64* indexOffset,
                 QVector<Vtl15CeaArchiverEntry>* entries);

// Bytes of the file's end that the search for a complete prefix reads at most: a prefix that ends
// further from the file's end is not looked for, so that a large damaged file opens in bounded
// time (an interrupted change leaves at most the added entries' bytes behind the old archive).
constexpr qint64 kScanReadBudgetBytes = qint64(1) << 30;

// Asked between the steps of a search; true ends it.
using StopCheck = std::function<bool()>;

// Searches the longest prefix of the file (shorter than fileLength) that is a complete archive,
// as an interrupted change leaves it. Returns its length, or -1 when there is none within the
// last kScanReadBudgetBytes of the file (or the search exceeded its work budget, or stop asked it
// to end: then *stopped is set when given).
qint64 findLastComplete(const ByteReader& read, qint64 fileLength, quint32 alignment,
                        qint64* indexOffset, QVector<Vtl15CeaArchiverEntry>* entries,
                        const StopCheck& stop = StopCheck(), bool* stopped = nullptr);

// The changes that turn a file whose valid part is disk (currently fileLength bytes long) into
// one with the given entries and data end, each intermediate file opening either as the old, as
// the new, or (while a short entry is added over a long index) as the new state with a longer last
// entry. The steps end by zeroing the bytes of the old index that now lie inside an entry.
QVector<FileStep> planCommit(const State& disk, qint64 fileLength,
                             const QVector<Vtl15CeaArchiverEntry>& entries, qint64 dataEnd);

} // namespace ArchiveIndex

} // namespace Vtl15
