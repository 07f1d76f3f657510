#include "EventNoteFile.h"

#include "Vtl15CeimSortedRecordFile.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

static_assert(EventNoteFile::kNoteBytes == Vtl15CeimSortedRecordFile::kWordRecordBytes
                  && EventNoteFile::kWideNoteBytes == Vtl15CeimSortedRecordFile::kRecordBytes,
              "the sorted file reads both kinds of notes");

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

void EventNoteFile::encode(const EventWaveformNote& note, uchar* bytes)
{
    qToLittleEndian<quint64>(note.tickKey, bytes);
    std::memcpy(bytes + 8, &note.valueType, sizeof note.valueType);
    bytes[17] = note.hasWaveform ? 1 : 0;
}

EventWaveformNote EventNoteFile::decodeWord(quint64 word) const
{
    EventWaveformNote note;
    note.tickKey = word >> kKeyShift;
    note.valueType = m_valueTypes.at(int((word >> 1) & (kMostValueTypes - 1)));
    note.hasWaveform = (word & 1) != 0;
    return note;
}

EventWaveformNote EventNoteFile::decodeFileNote(const uchar* bytes) const
{
    return m_wide ? decode(bytes) : decodeWord(qFromLittleEndian<quint64>(bytes));
}

void EventNoteFile::sortInMemory()
{
    if (m_sortedInMemory)
        return;
    m_sortedInMemory = true;
    if (m_runStarts.size() <= 1)
        return;
    quint64* first = reinterpret_cast<quint64*>(m_memory.data());
    std::stable_sort(first, first + m_count,
                     [](quint64 a, quint64 b) { return (a >> kKeyShift) < (b >> kKeyShift); });
}

Status EventNoteFile::walkSorted(const std::function<Status(const EventWaveformNote&)>& visit)
{
    if (!m_inFile) {
        sortInMemory();
        const quint64* words = reinterpret_cast<const quint64*>(m_memory.data());
        for (quint64 i = 0; i < m_count; ++i) {
            const Status status = visit(decodeWord(words[i]));
            if (status != Status_Ok)
                return status;
        }
        return Status_Ok;
    }
    if (!m_sorted) {
        if (!flushPending() || !m_file->flush())
            return Status_ReadError;
        const int keyShift = m_wide ? 0 : kKeyShift;
        if (m_runStarts.size() <= kMostMergedRuns)
            m_sorted.reset(new Vtl15CeimSortedRecordFile(m_file->fileName(), m_runStarts,
                                                         fileNoteBytes(), keyShift));
        else
            m_sorted.reset(new Vtl15CeimSortedRecordFile(m_file->fileName(),
                                                         Vtl15CeimSortedRecordFile::kWindowBytes,
                                                         fileNoteBytes(), keyShift));
        if (m_sorted->status() != Status_Ok || m_sorted->recordCount() != m_count)
            return Status_ReadError;
    } else if (m_sorted->rewind() != Status_Ok) {
        return Status_ReadError;
    }
    while (const uchar* bytes = m_sorted->next()) {
        const Status status = visit(decodeFileNote(bytes));
        if (status != Status_Ok)
            return status;
    }
    return m_sorted->status() == Status_Ok ? Status_Ok : Status_ReadError;
}

bool EventNoteFile::open()
{
    // Allocated whole, so that growing never copies; pages are only taken as notes come.
    m_memoryCapacity = std::max<std::size_t>(1, m_memoryBytes / kNoteBytes);
    m_memory = EventBuffer(m_memoryCapacity * kNoteBytes);
    m_file = std::make_unique<QTemporaryFile>();
    m_open = m_memory.data() && m_file->open();
    return m_open;
}

bool EventNoteFile::flushPending()
{
    const qint64 bytes = qint64(m_pendingBytes);
    const bool written = bytes == 0
        || m_file->write(reinterpret_cast<const char*>(m_pending.data()), bytes) == bytes;
    if (written)
        m_fileBytes += quint64(bytes);
    m_pendingBytes = 0;
    return written;
}

bool EventNoteFile::appendToFile(const uchar* bytes, std::size_t size)
{
    std::memcpy(m_pending.data() + m_pendingBytes, bytes, size);
    m_pendingBytes += size;
    return m_pendingBytes + kWideNoteBytes <= kPendingBytes || flushPending();
}

bool EventNoteFile::moveToFile(bool wide)
{
    m_inFile = true;
    m_wide = wide;
    m_pending = EventBuffer(kPendingBytes);
    m_pendingBytes = 0;
    bool written = m_pending.data() != nullptr;
    const quint64* words = reinterpret_cast<const quint64*>(m_memory.data());
    if (written && !wide) {
        const qint64 bytes = qint64(m_count * kNoteBytes);
        written = bytes == 0
            || m_file->write(reinterpret_cast<const char*>(m_memory.data()), bytes) == bytes;
        if (written)
            m_fileBytes += quint64(bytes);
    }
    for (quint64 i = 0; written && wide && i < m_count; ++i) {
        uchar note[kWideNoteBytes];
        encode(decodeWord(words[i]), note);
        written = appendToFile(note, kWideNoteBytes);
    }
    m_memory = EventBuffer();
    return written;
}

bool EventNoteFile::widenFile()
{
    if (!flushPending() || !m_file->flush() || !m_file->seek(0))
        return false;
    auto wide = std::make_unique<QTemporaryFile>();
    if (!wide->open())
        return false;
    const std::unique_ptr<QTemporaryFile> words = std::move(m_file);
    m_file = std::move(wide);
    m_wide = true;
    m_fileBytes = 0;
    constexpr qint64 kWordsAtOnce = 8192;
    std::vector<uchar> block(std::size_t(kWordsAtOnce) * kNoteBytes);
    for (quint64 left = m_count; left > 0;) {
        const qint64 n = qint64(std::min<quint64>(left, kWordsAtOnce));
        if (words->read(reinterpret_cast<char*>(block.data()), n * kNoteBytes) != n * kNoteBytes)
            return false;
        for (qint64 i = 0; i < n; ++i) {
            uchar note[kWideNoteBytes];
            encode(decodeWord(qFromLittleEndian<quint64>(block.data() + i * kNoteBytes)), note);
            if (!appendToFile(note, kWideNoteBytes))
                return false;
        }
        left -= quint64(n);
    }
    return true;
}

bool EventNoteFile::valueTypePlace(const Vtl15CmgValueType& valueType, quint32& place)
{
    const auto known = m_valueTypePlaces.constFind(valueType);
    if (known != m_valueTypePlaces.constEnd()) {
        place = known.value();
    } else {
        if (quint32(m_valueTypes.size()) >= kMostValueTypes)
            return false;
        place = quint32(m_valueTypes.size());
        m_valueTypes.append(valueType);
        m_valueTypePlaces.insert(valueType, place);
    }
    m_lastPlace = place;
    return true;
}

bool EventNoteFile::append(const EventWaveformNote& note)
{
    if (!m_open || m_sorted || m_sortedInMemory)
        return false;
    // Notes of one value type mostly follow each other: the last one is asked first, as the
    // packed bytes it is.
    quint32 place = m_lastPlace;
    const bool inWord = !m_wide && note.tickKey <= kMostWordKey
        && ((!m_valueTypes.isEmpty()
             && std::memcmp(&m_valueTypes.at(int(m_lastPlace)), &note.valueType,
                            sizeof note.valueType)
                 == 0)
            || valueTypePlace(note.valueType, place));
    const quint64 word =
        (note.tickKey << kKeyShift) | (quint64(place) << 1) | (note.hasWaveform ? 1 : 0);
    if (!m_inFile) {
        if (inWord && m_count < m_memoryCapacity) {
            reinterpret_cast<quint64*>(m_memory.data())[m_count] = word;
        } else if (!moveToFile(!inWord)) {
            // Too many for memory, or a note the word cannot hold: these and all that follow go
            // to the file, and the memory is given back. Nothing more is taken after a failure.
            m_open = false;
            return false;
        }
    } else if (!inWord && !m_wide && !widenFile()) {
        m_open = false;
        return false;
    }
    if ((m_count == 0 || note.tickKey < m_lastKey) && m_runStarts.size() <= kMostMergedRuns)
        m_runStarts.push_back(m_count);
    m_lastKey = note.tickKey;
    ++m_count;
    if (!m_inFile)
        return true;
    if (m_wide) {
        uchar bytes[kWideNoteBytes];
        encode(note, bytes);
        return appendToFile(bytes, kWideNoteBytes);
    }
    uchar bytes[kNoteBytes];
    qToLittleEndian<quint64>(word, bytes);
    return appendToFile(bytes, kNoteBytes);
}

Status EventNoteFile::readSorted(QVector<EventWaveformNote>& notes)
{
    notes.clear();
    if (m_inFile) {
        if (!flushPending() || !m_file->flush() || !m_file->seek(0))
            return Status_ReadError;
        const QByteArray bytes = m_file->readAll();
        const int noteBytes = fileNoteBytes();
        if (quint64(bytes.size()) != m_count * quint64(noteBytes))
            return Status_ReadError;
        notes.resize(int(m_count));
        const uchar* at = reinterpret_cast<const uchar*>(bytes.constData());
        for (EventWaveformNote& note : notes) {
            note = decodeFileNote(at);
            at += noteBytes;
        }
    } else {
        notes.resize(int(m_count));
        const quint64* words = reinterpret_cast<const quint64*>(m_memory.data());
        for (int i = 0; i < notes.size(); ++i)
            notes[i] = decodeWord(words[i]);
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const EventWaveformNote& a, const EventWaveformNote& b) {
                         return a.tickKey < b.tickKey;
                     });
    return Status_Ok;
}

} // namespace Vtl15
