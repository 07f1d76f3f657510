#pragma once

#include "EventBuffer.h"
#include "Vtl15IeimEventWaveformLinks.h"

#include <QtCore/QHash>
#include <QtCore/QTemporaryFile>
#include <QtCore/QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CeimSortedRecordFile;

// The event notes of an import (tick key, value type, waveform flag), added one by one and walked
// sorted by tick key, equal keys in written order. A note takes 8 bytes: the key, the place of
// the value type in a table of the value types seen and the flag in one word. Up to a memory
// limit (kMemoryBytes unless set) the notes stay in memory; beyond it they all go to a temporary
// file, written a piece at a time. A key or a table too large for the word turns the file into
// one of 18-byte notes (tick key, 9-byte value type, flag), the notes before rewritten so. Notes
// mostly come in order (a day's events after another's), so they are kept as the runs of
// ascending keys they were written in and, when the runs are few, merged as they are, without
// sorting; a file of many runs is sorted on disk window by window, where equal keys keep their
// order only across windows. The file is removed with the object. One thread.
class EventNoteFile
{
public:
    // Bytes of a note, in memory and in the file.
    static constexpr int kNoteBytes = 8;
    // Bytes of a note in a file of notes the word cannot hold.
    static constexpr int kWideNoteBytes = 18;
    // Most bytes of notes kept in memory: 3,145,728 notes.
    static constexpr std::size_t kMemoryBytes = std::size_t(24) << 20;
    // The word of a note: the tick key above kKeyShift (43 bits, some 27 years of ticks), the
    // value type's place in the table (20 bits) and the flag in bit 0.
    static constexpr int kKeyShift = 21;
    static constexpr quint64 kMostWordKey = ~quint64(0) >> kKeyShift;
    static constexpr quint32 kMostValueTypes = 1u << (kKeyShift - 1);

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

    // An 18-byte note.
    static EventWaveformNote decode(const uchar* bytes);

private:
    // Bytes gathered before they are written once the notes went to the file.
    static constexpr std::size_t kPendingBytes = 65520;
    // Most runs of ascending keys merged as written; from the file each holds a file handle and
    // a 64 KiB block while merged. Notes of more runs are sorted.
    static constexpr std::size_t kMostMergedRuns = 128;

    static void encode(const EventWaveformNote& note, uchar* bytes);
    EventWaveformNote decodeWord(quint64 word) const;
    // The place of a value type in the table, added when new, and the place asked first from
    // then on; false when the table is full.
    bool valueTypePlace(const Vtl15CmgValueType& valueType, quint32& place);
    // Writes the gathered bytes; false on a short write.
    bool flushPending();
    // Gathers bytes for the file, writing the gathered ones when the next note would not fit.
    bool appendToFile(const uchar* bytes, std::size_t size);
    // Sends the notes held in memory to the file, in words or wide, and gives their memory
    // back; from then on every note goes to the file.
    bool moveToFile(bool wide);
    // Rewrites the file of words as one of 18-byte notes.
    bool widenFile();
    // The notes in memory, sorted; once.
    void sortInMemory();
    int fileNoteBytes() const { return m_wide ? kWideNoteBytes : kNoteBytes; }
    EventWaveformNote decodeFileNote(const uchar* bytes) const;

    std::size_t m_memoryBytes = kMemoryBytes;
    // The memory and the file were had.
    bool m_open = false;
    std::unique_ptr<QTemporaryFile> m_file;
    // The notes in memory while m_inFile is false; left uninitialised, so that only the bytes
    // written are ever touched.
    EventBuffer m_memory;
    std::size_t m_memoryCapacity = 0;
    // The value types of the notes' words, by place, and the place of each.
    QVector<Vtl15CmgValueType> m_valueTypes;
    QHash<Vtl15CmgValueType, quint32> m_valueTypePlaces;
    quint32 m_lastPlace = 0;
    // The bytes not yet written once the notes went to the file.
    EventBuffer m_pending;
    std::size_t m_pendingBytes = 0;
    bool m_inFile = false;
    // The file holds 18-byte notes.
    bool m_wide = false;
    bool m_sortedInMemory = false;
    std::unique_ptr<Vtl15CeimSortedRecordFile> m_sorted;
    quint64 m_count = 0;
    quint64 m_fileBytes = 0;
    // Where each run of ascending keys starts (note indexes), up to kMostMergedRuns + 1.
    std::vector<quint64> m_runStarts;
    quint64 m_lastKey = 0;
};

} // namespace Vtl15
