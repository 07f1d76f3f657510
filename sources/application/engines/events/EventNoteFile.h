#pragma once

#include "EventBuffer.h"
#include "Vtl15IeimEventWaveformLinks.h"

#include <QtCore/QTemporaryFile>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CeimSortedRecordFile;

// The 18-byte event notes of an import (tick key, 9-byte value type, waveform flag), added one by
// one and walked sorted by tick key, equal keys in written order. Up to a memory limit
// (kMemoryBytes unless set) the notes stay in memory; beyond it they all go to a temporary file,
// written a piece at a time. Notes mostly come in order (a day's events after another's), so
// they are kept as the runs of ascending keys they were written in and, when the runs are few,
// merged as they are, without sorting; a file of many runs is sorted on disk window by window,
// where equal keys keep their order only across windows. The file is removed with the object.
// One thread.
class EventNoteFile
{
public:
    static constexpr int kNoteBytes = 18;
    // Most bytes of notes kept in memory: 1,398,101 notes.
    static constexpr std::size_t kMemoryBytes = std::size_t(24) << 20;

    explicit EventNoteFile(std::size_t memoryBytes = kMemoryBytes);
    ~EventNoteFile();

    // False when the memory or the temporary file cannot be had.
    bool open();
    // False when the note, or the piece it completed, could not be written in full.
    bool append(const EventWaveformNote& note);
    // Status_ReadError when the notes cannot be read back whole.
    Status readSorted(QVector<EventWaveformNote>& notes);
    // Walks the notes in tick order (equal keys in written order) without holding more than the
    // memory limit of them in memory: a file is sorted on disk once, and each walk reads it
    // through again. The first failing visit ends the walk and is the result; Status_ReadError
    // when the file cannot be sorted or read.
    Status walkSorted(const std::function<Status(const EventWaveformNote&)>& visit);
    quint64 count() const { return m_count; }
    // Bytes of the notes that go to the temporary file: 0 while all are in memory.
    quint64 fileBytes() const { return m_fileBytes + (m_inFile ? m_pendingBytes : 0); }

    static EventWaveformNote decode(const uchar* bytes);

private:
    // Notes gathered before they are written once the notes went to the file.
    static constexpr std::size_t kPendingBytes = 3640 * kNoteBytes;
    // Most runs of ascending keys merged as written; from the file each holds a file handle and
    // a 64 KiB block while merged. Notes of more runs are sorted.
    static constexpr std::size_t kMostMergedRuns = 128;

    // Writes the gathered notes; false on a short write.
    bool flushPending();
    // The notes in memory, sorted; once.
    void sortInMemory();
    // A fresh buffer of capacity bytes for the notes; false when it cannot be had.
    bool allocate(std::size_t capacity);

    std::size_t m_memoryBytes = kMemoryBytes;
    QTemporaryFile m_file;
    // All notes while m_inFile is false, else those not yet written; left uninitialised, so
    // that only the bytes written are ever touched.
    EventBuffer m_pending;
    std::size_t m_pendingBytes = 0;
    bool m_inFile = false;
    bool m_sortedInMemory = false;
    std::unique_ptr<Vtl15CeimSortedRecordFile> m_sorted;
    quint64 m_count = 0;
    quint64 m_fileBytes = 0;
    // Where each run of ascending keys starts (note indexes), up to kMostMergedRuns + 1.
    std::vector<quint64> m_runStarts;
    quint64 m_lastKey = 0;
};

} // namespace Vtl15
