#include "ArchiveIndex.h"

#include <QtCore/QtEndian>

#include <cstring>
#include <limits>

namespace Vtl15 {
namespace ArchiveIndex {

namespace {

constexpr qint64 kOffsetBytes = 8;
// Smallest record: type, one name byte, NUL, end offset.
constexpr qint64 kMinRecordBytes = 1 + 1 + 1 + kOffsetBytes;
// Chunk in which index regions and file tails are read.
constexpr qint64 kReadChunkBytes = 64 * 1024;
// Chunk of the backward search for a complete index.
constexpr qint64 kScanChunkBytes = 1024 * 1024;
// Bytes of index regions the search may parse in all before it gives up, so that a hostile file
// cannot make an open take quadratic time.
constexpr qint64 kScanParseBudgetBytes = 64 * 1024 * 1024;

qint64 readOffset(const uchar* bytes)
{
    return qFromLittleEndian<qint64>(bytes);
}

void appendOffset(QByteArray& bytes, qint64 value)
{
    uchar le[kOffsetBytes];
    qToLittleEndian<qint64>(value, le);
    bytes.append(reinterpret_cast<const char*>(le), int(kOffsetBytes));
}

// Sequential reading of a file region in chunks, never past its end.
class RegionReader
{
public:
    RegionReader(const ByteReader& read, qint64 begin, qint64 end)
        : m_read(read)
        , m_position(begin)
        , m_end(end)
    {
    }

    qint64 position() const { return m_position; }
    qint64 remaining() const { return m_end - m_position; }

    // Takes one byte; false at the end of the region or on a short read.
    bool byte(uchar* value)
    {
        if (!fill(1))
            return false;
        *value = uchar(m_chunk.at(int(m_chunkPos)));
        ++m_chunkPos;
        ++m_position;
        return true;
    }

    bool offset(qint64* value)
    {
        uchar le[kOffsetBytes];
        for (qint64 i = 0; i < kOffsetBytes; ++i) {
            if (!byte(&le[i]))
                return false;
        }
        *value = readOffset(le);
        return true;
    }

private:
    bool fill(qint64 needed)
    {
        if (m_chunkPos + needed <= qint64(m_chunk.size()))
            return true;
        if (remaining() < needed)
            return false;
        const qint64 size = qMin(kReadChunkBytes, remaining());
        m_chunk = m_read(m_position, size);
        m_chunkPos = 0;
        return qint64(m_chunk.size()) >= needed;
    }

    const ByteReader& m_read;
    qint64 m_position = 0;
    qint64 m_end = 0;
    QByteArray m_chunk;
    qint64 m_chunkPos = 0;
};

// Index of the last byte other than zero in data[0..at], -1 when they are all zero.
qint64 lastNonZeroAtOrBefore(const uchar* data, qint64 at)
{
    qint64 i = at;
    while (i >= 0 && ((i + 1) % 8) != 0) {
        if (data[i] != 0)
            return i;
        --i;
    }
    // Whole words of eight bytes [i - 7, i] at a time.
    while (i >= 7) {
        quint64 word = 0;
        std::memcpy(&word, data + i - 7, sizeof word);
        if (word != 0)
            break;
        i -= 8;
    }
    for (; i >= 0; --i) {
        if (data[i] != 0)
            return i;
    }
    return -1;
}

qint64 roundUp(qint64 value, quint32 alignment)
{
    if (alignment <= 1)
        return value;
    const qint64 unit = qint64(alignment);
    const qint64 remainder = value % unit;
    if (remainder == 0)
        return value;
    if (value > std::numeric_limits<qint64>::max() - (unit - remainder))
        return std::numeric_limits<qint64>::max();
    return value + (unit - remainder);
}

} // namespace

qint64 entryStart(const QVector<Vtl15CeaArchiverEntry>& entries, int index, quint32 alignment)
{
    const qint64 previousEnd = index == 0 ? kDataStart : entries.at(index - 1).endOffset;
    return entries.at(index).aligned == kTypeAligned ? roundUp(previousEnd, alignment)
                                                     : previousEnd;
}

QByteArray encode(const QVector<Vtl15CeaArchiverEntry>& entries)
{
    QByteArray bytes;
    appendOffset(bytes, kDataStart);
    for (const Vtl15CeaArchiverEntry& entry : entries) {
        bytes.append(char(entry.aligned));
        bytes.append(entry.name);
        bytes.append('\0');
        appendOffset(bytes, entry.endOffset);
    }
    return bytes;
}

Status parse(const ByteReader& read, qint64 indexOffset, qint64 fileLength, quint32 alignment,
             QVector<Vtl15CeaArchiverEntry>* entries)
{
    entries->clear();
    if (indexOffset < kDataStart || fileLength - indexOffset < kOffsetBytes)
        return Status_ReadError;

    RegionReader reader(read, indexOffset, fileLength);
    qint64 dataStart = 0;
    if (!reader.offset(&dataStart))
        return Status_ReadError;
    if (dataStart != kDataStart)
        return Status_OperationError;

    QVector<Vtl15CeaArchiverEntry> parsed;
    qint64 previousEnd = kDataStart;
    while (reader.remaining() > 0) {
        if (reader.remaining() < kMinRecordBytes)
            return Status_ReadError;
        Vtl15CeaArchiverEntry entry;
        if (!reader.byte(&entry.aligned))
            return Status_ReadError;
        if (entry.aligned != kTypeAligned && entry.aligned != kTypeUnaligned)
            return Status_ReadError;
        bool terminated = false;
        for (int i = 0; i < kMaxNameRegionBytes; ++i) {
            uchar c = 0;
            if (!reader.byte(&c))
                return Status_ReadError;
            if (c == 0) {
                terminated = true;
                break;
            }
            entry.name.append(char(c));
        }
        if (!terminated || entry.name.isEmpty())
            return Status_ReadError;
        if (!reader.offset(&entry.endOffset))
            return Status_ReadError;
        const qint64 start =
            entry.aligned == kTypeAligned ? roundUp(previousEnd, alignment) : previousEnd;
        if (entry.endOffset < start || entry.endOffset > indexOffset)
            return Status_ReadError;
        previousEnd = entry.endOffset;
        parsed.append(entry);
    }
    if (!parsed.isEmpty() ? parsed.last().endOffset != indexOffset : indexOffset != kDataStart)
        return Status_ReadError;
    *entries = parsed;
    return Status_Ok;
}

Status parseFile(const ByteReader& read, qint64 fileLength, quint32 alignment, qint64* indexOffset,
                 QVector<Vtl15CeaArchiverEntry>* entries)
{
    entries->clear();
    if (fileLength < kDataStart + kOffsetBytes)
        return Status_ReadError;
    const QByteArray tail = read(fileLength - kOffsetBytes, kOffsetBytes);
    if (tail.size() != kOffsetBytes)
        return Status_ReadError;
    const qint64 offset = readOffset(reinterpret_cast<const uchar*>(tail.constData()));
    if (offset < kDataStart)
        return Status_OperationError;
    if (offset > fileLength - kOffsetBytes)
        return Status_ReadError;
    *indexOffset = offset;
    return parse(read, offset, fileLength, alignment, entries);
}

qint64 findLastComplete(const ByteReader& read, qint64 fileLength, quint32 alignment,
                        qint64* indexOffset, QVector<Vtl15CeaArchiverEntry>* entries,
                        const StopCheck& stop, bool* stopped)
{
    // A complete archive of length L ends with the offset of its index, so every candidate L is
    // tested by the 8 bytes before it; only plausible ones are parsed.
    if (stopped)
        *stopped = false;
    qint64 budget = kScanParseBudgetBytes;
    const qint64 smallest =
        qMax<qint64>(kDataStart + kOffsetBytes, fileLength - kScanReadBudgetBytes);
    qint64 chunkEnd = fileLength - 1; // candidates L < fileLength
    while (chunkEnd >= smallest) {
        if (stop && stop()) {
            if (stopped)
                *stopped = true;
            return -1;
        }
        const qint64 chunkBegin = qMax<qint64>(smallest, chunkEnd - kScanChunkBytes + 1);
        // Bytes [chunkBegin - 8, chunkEnd) hold the tails of the candidates chunkBegin..chunkEnd.
        const qint64 base = chunkBegin - kOffsetBytes;
        const QByteArray bytes = read(base, chunkEnd - chunkBegin + kOffsetBytes);
        if (qint64(bytes.size()) != chunkEnd - chunkBegin + kOffsetBytes)
            return -1;
        const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
        for (qint64 length = chunkEnd; length >= chunkBegin; --length) {
            // An offset of at least kDataStart has a byte other than zero among the 8 before L:
            // runs of zeros (the unwritten tail of a grown file) hold no candidate.
            const qint64 nonZero = lastNonZeroAtOrBefore(data, length - 1 - base);
            if (nonZero < 0)
                break;
            length = qMin(length, base + nonZero + kOffsetBytes);
            if (length < chunkBegin)
                break;
            const qint64 offset = readOffset(data + (length - kOffsetBytes - base));
            if (offset < kDataStart || offset > length - kOffsetBytes)
                continue;
            const qint64 region = length - offset;
            if (region > budget)
                continue;
            budget -= region;
            QVector<Vtl15CeaArchiverEntry> parsed;
            if (parse(read, offset, length, alignment, &parsed) == Status_Ok) {
                *indexOffset = offset;
                *entries = parsed;
                return length;
            }
            if (budget <= 0)
                return -1;
        }
        chunkEnd = chunkBegin - 1;
    }
    return -1;
}

QVector<FileStep> planCommit(const State& disk, qint64 fileLength,
                             const QVector<Vtl15CeaArchiverEntry>& entries, qint64 dataEnd)
{
    QVector<FileStep> steps;
    auto resize = [&steps](qint64 length, bool reaches = false, const State& state = State()) {
        FileStep step;
        step.resizeTo = length;
        step.reaches = reaches;
        step.state = state;
        steps.append(step);
    };
    auto write = [&steps](qint64 offset, const QByteArray& bytes, bool reaches = false,
                          const State& state = State()) {
        FileStep step;
        step.offset = offset;
        step.bytes = bytes;
        step.reaches = reaches;
        step.state = state;
        steps.append(step);
    };

    const qint64 oldLength = disk.fileLength();
    const qint64 oldIndex = disk.indexOffset;
    State next;
    next.indexOffset = dataEnd;
    next.indexBytes = encode(entries);
    const qint64 newIndexBytes = next.indexBytes.size();

    // A tail left behind by an interrupted change goes first; the file is then the old archive.
    if (fileLength != oldLength)
        resize(oldLength, true, disk);
    if (dataEnd == oldIndex && next.indexBytes == disk.indexBytes)
        return steps;

    if (dataEnd >= oldLength) {
        // The new index lies wholly behind the old file: until it is complete, the old archive is
        // a prefix of the file.
        if (dataEnd > oldLength)
            resize(dataEnd);
        write(dataEnd, next.indexBytes, true, next);
    } else if (dataEnd == oldIndex && next.indexBytes.startsWith(disk.indexBytes)) {
        // Only records are added behind the old index (entries of size 0).
        write(oldLength, next.indexBytes.mid(disk.indexBytes.size()), true, next);
    } else if (dataEnd + newIndexBytes <= oldIndex) {
        // The new index fits in front of the old one: the old index stays at the end of the file
        // until the length is cut.
        write(dataEnd, next.indexBytes);
        resize(dataEnd + newIndexBytes, true, next);
    } else if (!entries.isEmpty()) {
        // The new index would overwrite the old one. First an index in which the last entry
        // reaches behind both is appended; then the real index is written in front of it and the
        // file is cut to it.
        const qint64 interim = qMax(oldLength, dataEnd + newIndexBytes);
        QVector<Vtl15CeaArchiverEntry> stretched = entries;
        stretched.last().endOffset = interim;
        State interimState;
        interimState.indexOffset = interim;
        interimState.indexBytes = encode(stretched);
        if (interim > oldLength)
            resize(interim);
        write(interim, interimState.indexBytes, true, interimState);
        write(dataEnd, next.indexBytes);
        resize(dataEnd + newIndexBytes, true, next);
    } else {
        write(dataEnd, next.indexBytes);
        resize(dataEnd + newIndexBytes, true, next);
    }

    // Bytes of the old index that now belong to an entry read as zero, like the rest of it.
    const qint64 zeroEnd = qMin(oldLength, dataEnd);
    if (zeroEnd > oldIndex)
        write(oldIndex, QByteArray(int(zeroEnd - oldIndex), '\0'));
    return steps;
}

} // namespace ArchiveIndex
} // namespace Vtl15
