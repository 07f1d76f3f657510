#include "EventNoteFile.h"

#include "Vtl15CeimSortedRecordFile.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

EventNoteFile::EventNoteFile() = default;

EventNoteFile::~EventNoteFile() = default;

EventWaveformNote EventNoteFile::decode(const uchar* bytes)
{
    EventWaveformNote note;
    note.tickKey = qFromLittleEndian<quint64>(bytes);
    std::memcpy(&note.valueType, bytes + 8, sizeof note.valueType);
    note.hasWaveform = bytes[17] != 0;
    return note;
}

Status EventNoteFile::walkSorted(const std::function<Status(const EventWaveformNote&)>& visit)
{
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

bool EventNoteFile::open()
{
    m_pending.reserve(kPendingBytes);
    return m_file.open();
}

bool EventNoteFile::flushPending()
{
    const qint64 bytes = m_pending.size();
    const bool written = bytes == 0 || m_file.write(m_pending.constData(), bytes) == bytes;
    m_pending.resize(0);
    return written;
}

bool EventNoteFile::append(const EventWaveformNote& note)
{
    uchar bytes[kNoteBytes];
    qToLittleEndian<quint64>(note.tickKey, bytes);
    std::memcpy(bytes + 8, &note.valueType, sizeof note.valueType);
    bytes[17] = note.hasWaveform ? 1 : 0;
    if (!m_file.isOpen())
        return false;
    m_pending.append(reinterpret_cast<const char*>(bytes), kNoteBytes);
    if ((m_count == 0 || note.tickKey < m_lastKey) && m_runStarts.size() <= kMostMergedRuns)
        m_runStarts.push_back(m_count);
    m_lastKey = note.tickKey;
    ++m_count;
    return m_pending.size() < kPendingBytes || flushPending();
}

Status EventNoteFile::readSorted(QVector<EventWaveformNote>& notes)
{
    notes.clear();
    if (!flushPending() || !m_file.flush() || !m_file.seek(0))
        return Status_ReadError;
    const QByteArray bytes = m_file.readAll();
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
