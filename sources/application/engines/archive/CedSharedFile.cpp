#include "CedSharedFile.h"

#include "ArchiveLogging.h"
#include "IedDataStorage.h"

#include <QtCore/QMutexLocker>

#include <cstring>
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
    m_zeroBegin = m_zeroEnd = opened ? m_file.size() : 0;
    return opened;
}

void CedSharedFile::close()
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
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
        m_zeroBegin = m_zeroEnd = m_file.size();
    } else if (length > before) {
        // What a resize adds reads as zero; it joins a zero range that ends where it begins.
        if (m_zeroEnd != before || m_zeroBegin == m_zeroEnd)
            m_zeroBegin = before;
        m_zeroEnd = length;
    } else {
        // What it cuts off is gone.
        m_zeroEnd = qMin(m_zeroEnd, length);
        m_zeroBegin = qMin(m_zeroBegin, m_zeroEnd);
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
    const qint64 available = qMax<qint64>(0, m_file.size() - offset);
    const qint64 wanted = qMin(size, available);
    if (wanted <= 0 || wanted > qint64(IedDataStorage::kMaxBufferBytes))
        return QByteArray();
    const qint64 position = m_file.pos();
    QByteArray bytes;
    if (m_file.seek(offset))
        bytes = m_file.read(wanted);
    m_file.seek(position);
    return bytes;
}

bool CedSharedFile::writeAt(qint64 offset, const QByteArray& data)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen() || offset < 0)
        return false;
    const qint64 position = m_file.pos();
    const bool written = m_file.seek(offset) && m_file.write(data) == qint64(data.size());
    m_file.seek(position);
    noteWritten(offset, offset + data.size());
    return written;
}

void CedSharedFile::noteWritten(qint64 begin, qint64 end)
{
    if (end <= begin || end <= m_zeroBegin || begin >= m_zeroEnd)
        return;
    // The zero range keeps the larger of the parts before and behind the written bytes; a
    // sequential writer keeps the part still ahead of it.
    const qint64 before = qMax<qint64>(0, begin - m_zeroBegin);
    const qint64 behind = qMax<qint64>(0, m_zeroEnd - end);
    if (behind >= before)
        m_zeroBegin = qMin(end, m_zeroEnd);
    else
        m_zeroEnd = begin;
}

bool CedSharedFile::readInto(uchar* data, qint64 from, qint64 to)
{
    if (!m_file.seek(from))
        return false;
    qint64 done = 0;
    while (done < to - from) {
        const qint64 got = m_file.read(reinterpret_cast<char*>(data) + done, to - from - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

void CedSharedFile::keepSpare(Mapping& mapping)
{
    if (mapping.size >= kSpareMinBytes && mapping.size <= kSpareMaxBytes) {
        m_spare = std::move(mapping.buffer);
        m_spareSize = mapping.size;
    }
}

uchar* CedSharedFile::copyRange(quint64 offset, quint64 size,
                                std::unordered_map<const uchar*, Mapping>& into)
{
    // Called with the mutex held. The file length bounds every allocation.
    if (!m_file.isOpen() || size > IedDataStorage::kMaxBufferBytes
        || offset > quint64(std::numeric_limits<qint64>::max()) - size
        || quint64(m_file.size()) < offset + size) {
        qWarning() << "Invalid size of file" << m_file.fileName() << offset << size;
        return nullptr;
    }
    std::unique_ptr<uchar[]> buffer;
    if (m_spare && m_spareSize == size) {
        buffer = std::move(m_spare);
        m_spareSize = 0;
    } else {
        buffer.reset(new (std::nothrow) uchar[size == 0 ? 1 : size]);
    }
    if (!buffer) {
        qWarning() << "Out of memory for a buffer of" << size << "bytes of" << m_file.fileName();
        return nullptr;
    }
    // The part of the range in the zero range of the file is cleared instead of read.
    const qint64 begin = qint64(offset);
    const qint64 end = begin + qint64(size);
    const qint64 zeroBegin = qBound(begin, m_zeroBegin, end);
    const qint64 zeroEnd = qBound(zeroBegin, m_zeroEnd, end);
    std::memset(buffer.get() + (zeroBegin - begin), 0, size_t(zeroEnd - zeroBegin));
    if (zeroBegin > begin || zeroEnd < end) {
        const qint64 position = m_file.pos();
        const bool read = (zeroBegin == begin || readInto(buffer.get(), begin, zeroBegin))
            && (zeroEnd == end || readInto(buffer.get() + (zeroEnd - begin), zeroEnd, end));
        m_file.seek(position);
        if (!read) {
            qWarning() << "Unable to read file" << m_file.fileName() << offset << size;
            return nullptr;
        }
    }
    uchar* data = buffer.get();
    Mapping mapping;
    mapping.offset = offset;
    mapping.size = size;
    mapping.buffer = std::move(buffer);
    into.emplace(data, std::move(mapping));
    return data;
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
    keepSpare(found->second);
    m_mappedRead.erase(found);
    return true;
}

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
    while (written && done < size) {
        const qint64 put = m_file.write(bytes + done, size - done);
        if (put <= 0)
            written = false;
        else
            done += put;
    }
    m_file.seek(position);
    noteWritten(qint64(offset), qint64(offset) + done);
    keepSpare(found->second);
    m_mappedWrite.erase(found);
    if (!written)
        qWarning() << "Unable to write file" << m_file.fileName() << offset << size;
    return written;
}

} // namespace Vtl15
