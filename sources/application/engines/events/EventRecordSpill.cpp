/*
 * Keeps fixed-size records by place, split at m_tailStart: lower places are read and rewritten in
 * the temporary file, the rest in the memory tail. append() fills the tail and, when it is full,
 * flushTail() writes it out whole and moves the split up, so a record's place never changes.
 * open() must succeed before the first append().
 */
#include "EventRecordSpill.h"

#include "EventRecordFields.h"

#include <algorithm>
#include <cstring>

namespace Vtl15 {

EventRecordSpill::EventRecordSpill(int tailRecords)
    : m_tailLimit(std::size_t(std::max(1, tailRecords)))
{
}

bool EventRecordSpill::open()
{
    m_tail = EventBuffer(m_tailLimit * kEventRecordBytes);
    return m_tail.data() && m_file.open();
}

bool EventRecordSpill::flushTail()
{
    if (m_tailCount == 0)
        return true;
    const qint64 bytes = qint64(m_tailCount) * kEventRecordBytes;
    // The position is set each time, since read(), write() and copyOut() move it as well.
    if (!m_file.seek(qint64(m_tailStart) * kEventRecordBytes)
        || m_file.write(reinterpret_cast<const char*>(m_tail.data()), bytes) != bytes)
        return false;
    // Moved only after a full write, so that a failed flush leaves count() and the tail as they
    // were and a retry writes the same places.
    m_tailStart += m_tailCount;
    m_tailCount = 0;
    return true;
}

bool EventRecordSpill::append(const Vtl15CmstEventId& record, quint64& place)
{
    if (!m_file.isOpen())
        return false;
    if (m_tailCount >= m_tailLimit && !flushTail())
        return false;
    place = count();
    std::memcpy(tailAt(m_tailCount++), &record, kEventRecordBytes);
    return true;
}

bool EventRecordSpill::read(quint64 place, Vtl15CmstEventId& record)
{
    if (place >= count())
        return false;
    if (place >= m_tailStart) {
        std::memcpy(&record, tailAt(std::size_t(place - m_tailStart)), kEventRecordBytes);
        return true;
    }
    return m_file.seek(qint64(place) * kEventRecordBytes)
        && m_file.read(reinterpret_cast<char*>(&record), kEventRecordBytes) == kEventRecordBytes;
}

bool EventRecordSpill::write(quint64 place, const Vtl15CmstEventId& record)
{
    if (place >= count())
        return false;
    if (place >= m_tailStart) {
        std::memcpy(tailAt(std::size_t(place - m_tailStart)), &record, kEventRecordBytes);
        return true;
    }
    return m_file.seek(qint64(place) * kEventRecordBytes)
        && m_file.write(reinterpret_cast<const char*>(&record), kEventRecordBytes)
        == kEventRecordBytes;
}

bool EventRecordSpill::copyOut(quint64 place, quint64 count, uchar* out)
{
    if (place + count > this->count())
        return false;
    // With m_tailStart at 100, copying 30 records from place 90 reads 10 from the file, then 20
    // from the start of the tail.
    if (place < m_tailStart) {
        const quint64 fromFile = std::min(count, m_tailStart - place);
        const qint64 bytes = qint64(fromFile) * kEventRecordBytes;
        if (!m_file.seek(qint64(place) * kEventRecordBytes)
            || m_file.read(reinterpret_cast<char*>(out), bytes) != bytes)
            return false;
        place += fromFile;
        count -= fromFile;
        out += bytes;
    }
    if (count > 0)
        std::memcpy(out, tailAt(std::size_t(place - m_tailStart)), count * kEventRecordBytes);
    return true;
}

} // namespace Vtl15
