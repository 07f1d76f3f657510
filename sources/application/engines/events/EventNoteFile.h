#pragma once

#include "Vtl15IeimEventWaveformLinks.h"

#include <QtCore/QTemporaryFile>
#include <QtCore/QVector>

namespace Vtl15 {

// A temporary file of 18-byte event notes (tick key, 9-byte value type, waveform flag), written
// one by one during the import and read back sorted by tick key (equal keys in written order).
// Removed with the object. One thread.
class EventNoteFile
{
public:
    static constexpr int kNoteBytes = 18;

    bool open();
    // False when the note could not be written in full.
    bool append(const EventWaveformNote& note);
    // Status_ReadError when the file cannot be read back whole.
    Status readSorted(QVector<EventWaveformNote>& notes);
    quint64 count() const { return m_count; }

private:
    QTemporaryFile m_file;
    quint64 m_count = 0;
};

} // namespace Vtl15
