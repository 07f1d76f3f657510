#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace Vtl15 {

// The one file object behind an archive and all windows over it. Every operation holds the file's
// mutex for its duration, so windows can be used from several threads while the owner appends.
// Buffers handed out by mapRead/mapWrite are private copies owned by this object until released.
// The file remembers ranges of bytes known to be zero (what resizes added and nothing wrote since:
// the entries an import reserves and fills side by side), so that a buffer over such a range is
// cleared instead of read; and it keeps the last
// released large buffer for the next one of the same size. Only this object may write the file
// while it is open for writing.
class CedSharedFile final
{
public:
    explicit CedSharedFile(const QString& path);
    ~CedSharedFile();

    CedSharedFile(const CedSharedFile&) = delete;
    CedSharedFile& operator=(const CedSharedFile&) = delete;

    // Opens the file: QIODevice::ReadWrite creates it when missing, ReadWrite | Truncate empties
    // it, ReadOnly never writes. The file is unbuffered: every write reaches the system at once.
    bool open(QIODevice::OpenMode mode);
    void close();
    bool isOpen() const;
    bool isWritable() const;
    QString fileName() const;

    qint64 read(char* data, qint64 maxSize);
    QByteArray read(qint64 maxSize);
    qint64 write(const char* data, qint64 size);
    qint64 write(const QByteArray& data);
    bool seek(qint64 position);
    qint64 pos() const;
    qint64 size() const;
    bool resize(qint64 length);
    bool atEnd() const;

    // Reads up to size bytes at offset (fewer at the end of the file) and keeps the position.
    QByteArray readAt(qint64 offset, qint64 size);
    // Writes all bytes at offset and keeps the position; false on a short write.
    bool writeAt(qint64 offset, const QByteArray& data);
    bool writeAt(qint64 offset, const char* data, qint64 size);

    // A copy of [offset, offset + size): null when the file is shorter ("Invalid size of file"),
    // when the bytes cannot all be read, or when no memory is left.
    const uchar* mapRead(quint64 offset, quint64 size);
    // Frees a read buffer of this file; false (and nothing freed) for an unknown address.
    bool unmapRead(const uchar* data);
    // Copies [offset, offset + size) into data, as mapRead's buffer would hold it; false where
    // mapRead gives null.
    bool readRange(quint64 offset, quint64 size, uchar* data);
    // As mapRead, for a buffer that is written back on release; null on a read-only file.
    uchar* mapWrite(quint64 offset, quint64 size);
    // Writes the buffer back and frees it; false on a short write or for an unknown address.
    bool unmapWrite(uchar* data);

private:
    struct Mapping
    {
        quint64 offset = 0;
        quint64 size = 0;
        std::unique_ptr<uchar[]> buffer;
    };

    uchar* copyRange(quint64 offset, quint64 size, std::unordered_map<const uchar*, Mapping>& into);
    // Called with the mutex held: whether the range lies in the file (warned of when not).
    bool rangeInFile(quint64 offset, quint64 size) const;
    // Called with the mutex held: fills data with [offset, offset + size) of the file, the parts
    // in zero ranges cleared, the others read; the position is kept.
    bool fillRange(quint64 offset, quint64 size, uchar* data);
    // Called with the mutex held: bytes [begin, end) were written.
    void noteWritten(qint64 begin, qint64 end);
    // Called with the mutex held: reads [from, to) of the file into data.
    bool readInto(uchar* data, qint64 from, qint64 to);
    void keepSpare(Mapping& mapping);

    // Buffers from this size on are kept for reuse, up to the largest.
    static constexpr quint64 kSpareMinBytes = 64 * 1024;
    static constexpr quint64 kSpareMaxBytes = 64 * 1024 * 1024;

    mutable QMutex m_mutex;
    QFile m_file;
    std::unordered_map<const uchar*, Mapping> m_mappedRead;
    std::unordered_map<const uchar*, Mapping> m_mappedWrite;
    // Called with the mutex held: [begin, end) is zero, next to the known zero ranges.
    void noteZero(qint64 begin, qint64 end);
    // Called with the mutex held: forgets the smallest zero range while there are too many.
    void trimZeros();
    // At most this many zero ranges are remembered; beyond it the smallest is forgotten (its
    // bytes are then read, as any others).
    static constexpr size_t kMaxZeroRanges = 256;
    // Disjoint ranges [begin, end) of zero bytes by their begin, none empty, none touching.
    std::map<qint64, qint64> m_zeros;
    std::unique_ptr<uchar[]> m_spare;
    quint64 m_spareSize = 0;
    // Called with the mutex held: keeps a released read buffer of a read-only file with its
    // bytes, the oldest given up beyond kKeptReadMaxBytes.
    void keepRead(Mapping& mapping);
    // Read buffers of ranges released a second time while the file is read-only, oldest first,
    // with their bytes: a request for the same range takes one instead of reading it again (the
    // walks of a report map the same windows of an entry one after another). Nothing writes the
    // file through this object meanwhile; emptied when the file is opened or closed.
    std::deque<Mapping> m_keptReads;
    quint64 m_keptReadBytes = 0;
    static constexpr quint64 kKeptReadMaxBytes = 64 * 1024 * 1024;
    // Called with the mutex held: true when the range was released once before (and is kept
    // now); a range seen for the first time is only noted. A walk that reads each range once
    // (the whole entry in pieces) then reuses one warm buffer instead of filling the keep with
    // fresh memory it never reads again.
    bool seenBefore(quint64 offset, quint64 size);
    void forgetReads();
    std::set<std::pair<quint64, quint64>> m_seenReads;
    std::deque<std::pair<quint64, quint64>> m_seenOrder;
    static constexpr size_t kMaxSeenReads = 4096;
};

} // namespace Vtl15
