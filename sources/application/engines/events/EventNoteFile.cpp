#include "EventNoteFile.h"

#include "Vtl15CeimSortedRecordFile.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

namespace {

struct PackedNote
{
    uchar bytes[EventNoteFile::kNoteBytes];
};
static_assert(sizeof(PackedNote) == EventNoteFile::kNoteBytes, "notes are packed");

quint64 keyOf(const PackedNote& note)
{
    return qFromLittleEndian<quint64>(note.bytes);
}

} // namespace

EventNoteFile::EventNoteFile(std::size_t memoryBytes)
    : m_memoryBytes(memoryBytes)
{
}

EventNoteFile::~EventNoteFile() = default;

EventWaveformNote EventNoteFile::decode(const uchar* bytes)
{
    EventWaveformNote note;
    note.tickKey = qFromLittleEndian<quint64>(bytes);
    std::memcpy(&note.valueType, bytes + 8, sizeof note.valueType);
    note.hasWaveform = bytes[17] != 0;
    return note;
}

void EventNoteFile::sortInMemory()
{
    if (m_sortedInMemory)
        return;
    m_sortedInMemory = true;
    if (m_runStarts.size() <= 1)
        return;
    PackedNote* first = reinterpret_cast<PackedNote*>(m_pending.data());
    std::stable_sort(first, first + m_count,
                     [](const PackedNote& a, const PackedNote& b) { return keyOf(a) < keyOf(b); });
}

Status EventNoteFile::walkSorted(const std::function<Status(const EventWaveformNote&)>& visit)
{
    if (!m_inFile) {
        sortInMemory();
        const uchar* end = m_pending.data() + m_pendingBytes;
        for (const uchar* at = m_pending.data(); at != end; at += kNoteBytes) {
            const Status status = visit(decode(at));
            if (status != Status_Ok)
                return status;
        }
        return Status_Ok;
    }
    if (!m_sorted) {
        if (!flushPending() || !m_file.flush())
            return Status_ReadError;
        if (m_runStarts.size() <= kMostMergedRuns)
            m_sorted.reset(new Vtl15CeimSortedRecordFile(m_file.fileName(), m_runStarts));
        else
            m_sorted.reset(new Vtl15CeimSortedRecordFile(m_file.fileName()));
        if (m_sorted->status() != Status_Ok || m_sorted->recordCount() != m_count)
            return Status_ReadError;
    } else if (m_sorted->rewind() != Status_Ok) {
        return Status_ReadError;
    }
    while (const uchar* bytes = m_sorted->next()) {
        const Status status = visit(decode(bytes));
        if (status != Status_Ok)
            return status;
    }
    return m_sorted->status() == Status_Ok ? Status_Ok : Status_ReadError;
}

bool EventNoteFile::allocate(std::size_t capacity)
{
    m_pending = EventBuffer();
    m_pending = EventBuffer(capacity);
    m_pendingBytes = 0;
    return m_pending.data() != nullptr;
}

bool EventNoteFile::open()
{
    // Allocated whole, so that growing never copies; pages are only taken as notes come.
    return allocate(std::max(kPendingBytes, m_memoryBytes)) && m_file.open();
}

bool EventNoteFile::flushPending()
{
    const qint64 bytes = qint64(m_pendingBytes);
    const bool written =
        bytes == 0 || m_file.write(reinterpret_cast<const char*>(m_pending.data()), bytes) == bytes;
    if (written)
        m_fileBytes += quint64(bytes);
    m_pendingBytes = 0;
    return written;
}

bool EventNoteFile::append(const EventWaveformNote& note)
{
    if (!m_file.isOpen() || !m_pending.data() || m_sorted || m_sortedInMemory)
        return false;
    uchar* bytes = m_pending.data() + m_pendingBytes;
    m_pendingBytes += kNoteBytes;
    qToLittleEndian<quint64>(note.tickKey, bytes);
    std::memcpy(bytes + 8, &note.valueType, sizeof note.valueType);
    bytes[17] = note.hasWaveform ? 1 : 0;
    if ((m_count == 0 || note.tickKey < m_lastKey) && m_runStarts.size() <= kMostMergedRuns)
        m_runStarts.push_back(m_count);
    m_lastKey = note.tickKey;
    ++m_count;
    if (!m_inFile) {
        if (m_pendingBytes + kNoteBytes <= m_memoryBytes)
            return true;
        // Too many for memory: these and all that follow go to the file, and the memory is
        // given back.
        m_inFile = true;
        const bool written = flushPending();
        return allocate(kPendingBytes) && written;
    }
    return m_pendingBytes + kNoteBytes <= kPendingBytes || flushPending();
}

Status EventNoteFile::readSorted(QVector<EventWaveformNote>& notes)
{
    notes.clear();
    QByteArray bytes;
    if (m_inFile) {
        if (!flushPending() || !m_file.flush() || !m_file.seek(0))
            return Status_ReadError;
        bytes = m_file.readAll();
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(m_pending.data()), int(m_pendingBytes));
    }
    if (quint64(bytes.size()) != m_count * kNoteBytes)
        return Status_ReadError;
    notes.resize(int(m_count));
    const uchar* at = reinterpret_cast<const uchar*>(bytes.constData());
    for (EventWaveformNote& note : notes) {
        note = decode(at);
        at += kNoteBytes;
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const EventWaveformNote& a, const EventWaveformNote& b) {
                         return a.tickKey < b.tickKey;
                     });
    return Status_Ok;
}

} // namespace Vtl15
