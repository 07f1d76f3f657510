#pragma once

#include "Vtl15IeimEventWaveformLinks.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryFile>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CeimSortedRecordFile;

// A temporary file of 18-byte event notes (tick key, 9-byte value type, waveform flag), written
// one by one during the import (gathered in memory and written a piece at a time) and read back
// sorted by tick key (equal keys in written order). Notes mostly come in order (a day's events
// after another's), so the file is kept as the runs of ascending keys it was written in and,
// when they are few, merged as they are, without sorting. Removed with the object. One thread.
class EventNoteFile
{
public:
    static constexpr int kNoteBytes = 18;

    EventNoteFile();
    ~EventNoteFile();

    bool open();
    // False when the note, or the piece it completed, could not be written in full.
    bool append(const EventWaveformNote& note);
    // Status_ReadError when the file cannot be read back whole.
    Status readSorted(QVector<EventWaveformNote>& notes);
    // Walks the notes in tick order (equal keys in written order) without holding them in memory:
    // the file is sorted on disk once, and each walk reads it through again. The first failing
    // visit ends the walk and is the result; Status_ReadError when the file cannot be sorted or
    // read.
    Status walkSorted(const std::function<Status(const EventWaveformNote&)>& visit);
    quint64 count() const { return m_count; }

    static EventWaveformNote decode(const uchar* bytes);

private:
    // Notes gathered before they are written.
    static constexpr int kPendingBytes = 3640 * kNoteBytes;
    // Most runs of ascending keys merged as written; each holds a file handle and a 64 KiB
    // block while merged. A file of more runs is sorted on disk.
    static constexpr std::size_t kMostMergedRuns = 128;

    // Writes the gathered notes; false on a short write.
    bool flushPending();

    QTemporaryFile m_file;
    QByteArray m_pending;
    std::unique_ptr<Vtl15CeimSortedRecordFile> m_sorted;
    quint64 m_count = 0;
    // Where each run of ascending keys starts (note indexes), up to kMostMergedRuns + 1.
    std::vector<quint64> m_runStarts;
    quint64 m_lastKey = 0;
};

} // namespace Vtl15
