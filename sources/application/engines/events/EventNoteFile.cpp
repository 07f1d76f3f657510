#include "EventNoteFile.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

bool EventNoteFile::open()
{
    return m_file.open();
}

bool EventNoteFile::append(const EventWaveformNote& note)
{
    uchar bytes[kNoteBytes];
    qToLittleEndian<quint64>(note.tickKey, bytes);
    std::memcpy(bytes + 8, &note.valueType, sizeof note.valueType);
    bytes[17] = note.hasWaveform ? 1 : 0;
    if (m_file.write(reinterpret_cast<const char*>(bytes), kNoteBytes) != kNoteBytes)
        return false;
    ++m_count;
    return true;
}

Status EventNoteFile::readSorted(QVector<EventWaveformNote>& notes)
{
    notes.clear();
    if (!m_file.flush() || !m_file.seek(0))
        return Status_ReadError;
    const QByteArray bytes = m_file.readAll();
    if (quint64(bytes.size()) != m_count * kNoteBytes)
        return Status_ReadError;
    notes.resize(int(m_count));
    const uchar* at = reinterpret_cast<const uchar*>(bytes.constData());
    for (EventWaveformNote& note : notes) {
        note.tickKey = qFromLittleEndian<quint64>(at);
        std::memcpy(&note.valueType, at + 8, sizeof note.valueType);
        note.hasWaveform = at[17] != 0;
        at += kNoteBytes;
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const EventWaveformNote& a, const EventWaveformNote& b) {
                         return a.tickKey < b.tickKey;
                     });
    return Status_Ok;
}

} // namespace Vtl15
