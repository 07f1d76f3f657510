/*
 * Gives several threads locked access to one file and hands out heap buffers as if they were
 * mapped ranges of it. A mapping is a copy: copyRange fills it from the file, and for writing
 * unmapWrite puts the whole range back. To save work, the class remembers ranges known to be zero,
 * read buffers that were asked for again, and one spare buffer. Each public method takes the mutex
 * itself, while the helpers from noteWritten to copyRange expect it to be held, apart from the
 * public calls between them.
 */
#include "CedSharedFile.h"

#include "ArchiveLogging.h"
#include "IedDataStorage.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace Vtl15 {

CedSharedFile::CedSharedFile(const QString& path)
    : m_file(path)
{
}

CedSharedFile::~CedSharedFile()
{
    QMutexLocker lock(&m_mutex);
    // A buffer still mapped here is freed with its map, so pointers to it end with this object,
    // and changes in a write buffer not yet unmapped do not reach the file.
    if (!m_mappedRead.empty() || !m_mappedWrite.empty())
        qWarning() << "~" << m_file.fileName()
                   << "buffers still mapped:" << int(m_mappedRead.size() + m_mappedWrite.size());
    m_file.close();
}

bool CedSharedFile::open(QIODevice::OpenMode mode)
{
    QMutexLocker lock(&m_mutex);
    const bool opened = m_file.open(mode | QIODevice::Unbuffered);
    // Nothing is known of the bytes of a file opened now.
    m_zeros.clear();
    forgetReads();
    return opened;
}

void CedSharedFile::close()
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
    forgetReads();
}

bool CedSharedFile::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.isOpen();
}

bool CedSharedFile::isWritable() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.isWritable();
}

QString CedSharedFile::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.fileName();
}

qint64 CedSharedFile::read(char* data, qint64 maxSize)
{
    QMutexLocker lock(&m_mutex);
    return m_file.read(data, maxSize);
}

QByteArray CedSharedFile::read(qint64 maxSize)
{
    QMutexLocker lock(&m_mutex);
    return m_file.read(maxSize);
}

qint64 CedSharedFile::write(const char* data, qint64 size)
{
    QMutexLocker lock(&m_mutex);
    const qint64 position = m_file.pos();
    const qint64 written = m_file.write(data, size);
    // A failed write returns -1, which qMax turns into an empty range, so no zero range is
    // touched.
    noteWritten(position, position + qMax<qint64>(written, 0));
    return written;
}

qint64 CedSharedFile::write(const QByteArray& data)
{
    return write(data.constData(), data.size());
}

bool CedSharedFile::seek(qint64 position)
{
    QMutexLocker lock(&m_mutex);
    return m_file.seek(position);
}

qint64 CedSharedFile::pos() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.pos();
}

qint64 CedSharedFile::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.size();
}

bool CedSharedFile::resize(qint64 length)
{
    QMutexLocker lock(&m_mutex);
    const qint64 before = m_file.size();
    const bool resized = m_file.resize(length);
    if (!resized) {
        // After a failed resize the state of the file's end is not known, so all the zero ranges
        // are given up. That only costs reads.
        m_zeros.clear();
    } else if (length > before) {
        // What a resize adds reads as zero.
        noteZero(before, length);
    } else {
        // What it cuts off is gone: the ranges behind the new end are cut with the bytes (they
        // may also have reached past the old end, where a write past it left a hole of zeros).
        noteWritten(length, std::numeric_limits<qint64>::max());
    }
    return resized;
}

bool CedSharedFile::atEnd() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.atEnd();
}

QByteArray CedSharedFile::readAt(qint64 offset, qint64 size)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen() || offset < 0 || size < 0)
        return QByteArray();
    // A range that reaches past the end is shortened: 50 bytes asked for at 80 in a file of 100
    // bytes give 20.
    const qint64 available = qMax<qint64>(0, m_file.size() - offset);
    const qint64 wanted = qMin(size, available);
    if (wanted <= 0 || wanted > qint64(IedDataStorage::kMaxBufferBytes))
        return QByteArray();
    // The sequential position belongs to the callers of read and write, so it is put back after
    // the access, even when the seek failed.
    const qint64 position = m_file.pos();
    QByteArray bytes;
    if (m_file.seek(offset))
        bytes = m_file.read(wanted);
    m_file.seek(position);
    return bytes;
}

bool CedSharedFile::writeAt(qint64 offset, const QByteArray& data)
{
    return writeAt(offset, data.constData(), data.size());
}

bool CedSharedFile::writeAt(qint64 offset, const char* data, qint64 size)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen() || offset < 0 || size < 0)
        return false;
    const qint64 position = m_file.pos();
    const bool written = m_file.seek(offset) && m_file.write(data, size) == size;
    m_file.seek(position);
    // The range counts as written even after a failure, since part of it may have reached the
    // file. A zero range kept by mistake would hide real bytes, while one dropped needlessly only
    // costs a read.
    noteWritten(offset, offset + size);
    return written;
}

void CedSharedFile::noteWritten(qint64 begin, qint64 end)
{
    if (end <= begin || m_zeros.empty())
        return;
    // The ranges that overlap [begin, end) lose their overlap; the parts before and behind it
    // stay.
    auto it = m_zeros.upper_bound(begin);
    if (it != m_zeros.begin() && std::prev(it)->second > begin)
        --it;
    while (it != m_zeros.end() && it->first < end) {
        const qint64 rangeBegin = it->first;
        const qint64 rangeEnd = it->second;
        it = m_zeros.erase(it);
        // Writing [40, 60) into the zero range [0, 100) leaves [0, 40) and [60, 100).
        if (rangeBegin < begin)
            m_zeros.emplace(rangeBegin, begin);
        // The ranges are sorted and do not overlap, so once one reaches past end, no later one can
        // start before it.
        if (rangeEnd > end) {
            m_zeros.emplace(end, rangeEnd);
            break;
        }
    }
    trimZeros();
}

void CedSharedFile::trimZeros()
{
    // A call of noteWritten or noteZero adds at most one range on balance, so removing one is
    // enough to keep the limit. The smallest goes because it saves the least reading.
    if (m_zeros.size() <= kMaxZeroRanges)
        return;
    auto smallest = m_zeros.begin();
    for (auto range = m_zeros.begin(); range != m_zeros.end(); ++range) {
        if (range->second - range->first < smallest->second - smallest->first)
            smallest = range;
    }
    m_zeros.erase(smallest);
}

void CedSharedFile::noteZero(qint64 begin, qint64 end)
{
    if (end <= begin)
        return;
    // Joined with a range that ends where it begins (ranges never overlap what a resize adds).
    auto behind = m_zeros.lower_bound(begin);
    // Growing a file from 100 to 200 bytes and then to 300 gives the one range [100, 300), so
    // growth in small steps does not use up the ranges allowed.
    if (behind != m_zeros.begin() && std::prev(behind)->second >= begin) {
        auto before = std::prev(behind);
        begin = before->first;
        end = std::max(end, before->second);
        m_zeros.erase(before);
    }
    m_zeros[begin] = end;
    trimZeros();
}

bool CedSharedFile::readInto(uchar* data, qint64 from, qint64 to)
{
    // This moves the file position and does not put it back: fillRange does that once for all its
    // reads.
    if (!m_file.seek(from))
        return false;
    qint64 done = 0;
    // One read may give fewer bytes than asked for, so it is repeated until the range is full. The
    // end of the file or an error before that makes the whole read fail.
    while (done < to - from) {
        const qint64 got = m_file.read(reinterpret_cast<char*>(data) + done, to - from - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

void CedSharedFile::keepRead(Mapping& mapping)
{
    // The caller passes no mapping larger than kKeptReadMaxBytes, so the loop below ends at the
    // latest when the new one is alone.
    m_keptReadBytes += mapping.size;
    m_keptReads.push_back(std::move(mapping));
    while (m_keptReadBytes > kKeptReadMaxBytes) {
        Mapping& oldest = m_keptReads.front();
        m_keptReadBytes -= oldest.size;
        // The buffer is offered as the spare before its entry is removed, which would free it.
        keepSpare(oldest);
        m_keptReads.pop_front();
    }
}

void CedSharedFile::forgetReads()
{
    // Buffers handed out stay valid, since their maps are not touched. The spare may stay as well:
    // its old bytes are overwritten before it is used again.
    m_keptReads.clear();
    m_keptReadBytes = 0;
    m_seenReads.clear();
    m_seenOrder.clear();
}

bool CedSharedFile::seenBefore(quint64 offset, quint64 size)
{
    const std::pair<quint64, quint64> range(offset, size);
    // The set answers the question and the queue knows the age, so both must hold the same ranges.
    // A repeat does not renew a range's place: the one first seen earliest is dropped first.
    if (m_seenReads.count(range) != 0)
        return true;
    m_seenReads.insert(range);
    m_seenOrder.push_back(range);
    if (m_seenOrder.size() > kMaxSeenReads) {
        m_seenReads.erase(m_seenOrder.front());
        m_seenOrder.pop_front();
    }
    return false;
}

void CedSharedFile::keepSpare(Mapping& mapping)
{
    // There is one spare, and a newer buffer replaces it. A buffer outside the size limits stays
    // in the mapping and is freed with it.
    if (mapping.size >= kSpareMinBytes && mapping.size <= kSpareMaxBytes) {
        m_spare = std::move(mapping.buffer);
        m_spareSize = mapping.size;
    }
}

bool CedSharedFile::rangeInFile(quint64 offset, quint64 size) const
{
    // The file length bounds every allocation.
    if (!m_file.isOpen() || size > IedDataStorage::kMaxBufferBytes
        || offset > quint64(std::numeric_limits<qint64>::max()) - size
        || quint64(m_file.size()) < offset + size) {
        qWarning() << "Invalid size of file" << m_file.fileName() << offset << size;
        return false;
    }
    return true;
}

bool CedSharedFile::fillRange(quint64 offset, quint64 size, uchar* data)
{
    // The parts of the range in zero ranges of the file are cleared, the others read.
    const qint64 begin = qint64(offset);
    const qint64 end = begin + qint64(size);
    // As in noteWritten, the range before the one found may start earlier and still cover begin.
    auto zero = m_zeros.upper_bound(begin);
    if (zero != m_zeros.begin() && std::prev(zero)->second > begin)
        --zero;
    qint64 at = begin;
    bool read = true;
    bool moved = false;
    const qint64 position = m_file.pos();
    while (read && at < end) {
        // This is where the next zero bytes start: at itself when it lies inside a zero range, or
        // end when no range follows. For [50, 150) with zeros in [100, 200), the first turn reads
        // [50, 100) and the second clears [100, 150).
        const qint64 zeroBegin = zero == m_zeros.end() ? end : qBound(at, zero->first, end);
        if (zeroBegin > at) {
            moved = true;
            read = readInto(data + (at - begin), at, zeroBegin);
            at = zeroBegin;
            continue;
        }
        // Here zero points at a range: without one, zeroBegin would be end, which is above at, and
        // the branch above would have been taken.
        const qint64 zeroEnd = qMin(zero->second, end);
        std::memset(data + (at - begin), 0, size_t(zeroEnd - at));
        at = zeroEnd;
        ++zero;
    }
    // A range made up of zeros alone never touches the file, so there is no position to restore.
    if (moved)
        m_file.seek(position);
    if (!read) {
        qWarning() << "Unable to read file" << m_file.fileName() << offset << size;
        return false;
    }
    return true;
}

uchar* CedSharedFile::copyRange(quint64 offset, quint64 size,
                                std::unordered_map<const uchar*, Mapping>& into)
{
    // Called with the mutex held.
    if (!rangeInFile(offset, size))
        return nullptr;
    // Kept buffers serve read mappings only. The buffer moves from the kept list to the mapped
    // ones, so a second mapping of the range at the same time gets a copy of its own.
    if (&into == &m_mappedRead) {
        for (auto kept = m_keptReads.begin(); kept != m_keptReads.end(); ++kept) {
            if (kept->offset != offset || kept->size != size)
                continue;
            uchar* data = kept->buffer.get();
            m_keptReadBytes -= kept->size;
            // Moving the mapping hands over the buffer without relocating it, so data stays the
            // right key.
            into.emplace(data, std::move(*kept));
            m_keptReads.erase(kept);
            return data;
        }
    }
    std::unique_ptr<uchar[]> buffer;
    // The spare fits an equal size only, since m_spareSize is the sole record of its length. Its
    // old contents do not matter because fillRange writes every byte.
    if (m_spare && m_spareSize == size) {
        buffer = std::move(m_spare);
        m_spareSize = 0;
    } else {
        // An empty range still gets one byte, so that it has an address to be unmapped by. nothrow
        // turns lack of memory into the null tested below.
        buffer.reset(new (std::nothrow) uchar[size == 0 ? 1 : size]);
    }
    if (!buffer) {
        qWarning() << "Out of memory for a buffer of" << size << "bytes of" << m_file.fileName();
        return nullptr;
    }
    // Write mappings are filled too: unmapWrite writes the whole range back, so bytes the caller
    // leaves alone must already be those of the file.
    if (!fillRange(offset, size, buffer.get()))
        return nullptr;
    uchar* data = buffer.get();
    Mapping mapping;
    mapping.offset = offset;
    mapping.size = size;
    mapping.buffer = std::move(buffer);
    into.emplace(data, std::move(mapping));
    return data;
}

// Copies into memory of the caller, which must have room for size bytes. Nothing is mapped, so
// there is nothing to release afterwards.
bool CedSharedFile::readRange(quint64 offset, quint64 size, uchar* data)
{
    QMutexLocker lock(&m_mutex);
    if (!rangeInFile(offset, size))
        return false;
    // A kept read buffer of the same range already holds the bytes.
    for (const Mapping& kept : m_keptReads) {
        if (kept.offset == offset && kept.size == size) {
            std::memcpy(data, kept.buffer.get(), size_t(size));
            return true;
        }
    }
    return fillRange(offset, size, data);
}

const uchar* CedSharedFile::mapRead(quint64 offset, quint64 size)
{
    QMutexLocker lock(&m_mutex);
    return copyRange(offset, size, m_mappedRead);
}

bool CedSharedFile::unmapRead(const uchar* data)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_mappedRead.find(data);
    if (found == m_mappedRead.end()) {
        qWarning() << "check failed:"
                   << "mappedRead.contains(pData)" << m_file.fileName();
        return false;
    }
    const quint64 size = found->second.size;
    // A range is kept from its second release on, so that ranges read once do not push out those
    // in repeated use. Buffers are kept for files not open for writing only, because the write
    // methods do not update kept bytes.
    if (!m_file.isWritable() && size >= kSpareMinBytes && size <= kKeptReadMaxBytes
        && seenBefore(found->second.offset, size))
        keepRead(found->second);
    else
        keepSpare(found->second);
    // The entry is erased last: found is needed until its buffer has been moved away, and a buffer
    // that neither helper took is freed here.
    m_mappedRead.erase(found);
    return true;
}

// Changes made in the buffer reach the file in unmapWrite, not before. Reads made in the meantime
// still see the old bytes.
uchar* CedSharedFile::mapWrite(quint64 offset, quint64 size)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isWritable()) {
        qWarning() << "Unable to write a read-only file" << m_file.fileName();
        return nullptr;
    }
    return copyRange(offset, size, m_mappedWrite);
}

bool CedSharedFile::unmapWrite(uchar* data)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_mappedWrite.find(data);
    if (found == m_mappedWrite.end()) {
        qWarning() << "check failed:"
                   << "mappedWrite.contains(pData)" << m_file.fileName();
        return false;
    }
    const quint64 offset = found->second.offset;
    const qint64 size = qint64(found->second.size);
    const char* bytes = reinterpret_cast<const char*>(found->second.buffer.get());
    const qint64 position = m_file.pos();
    bool written = m_file.isWritable() && m_file.seek(qint64(offset));
    qint64 done = 0;
    // A write may take fewer bytes than offered, so the rest is offered again. Of 100 bytes with
    // 60 taken, the next call starts at bytes + 60 with 40 left.
    while (written && done < size) {
        const qint64 put = m_file.write(bytes + done, size - done);
        if (put <= 0)
            written = false;
        else
            done += put;
    }
    m_file.seek(position);
    // The zero ranges lose just the done bytes that were reported as written.
    noteWritten(qint64(offset), qint64(offset) + done);
    // This may move the buffer away, so it has to follow the last use of bytes. The mapping ends
    // even when writing failed, and the caller's pointer must not be used again in either case.
    keepSpare(found->second);
    m_mappedWrite.erase(found);
    if (!written)
        qWarning() << "Unable to write file" << m_file.fileName() << offset << size;
    return written;
}

} // namespace Vtl15
