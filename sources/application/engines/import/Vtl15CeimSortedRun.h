#pragma once

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <vector>

namespace Vtl15 {

// One sorted window of a sorted record file, handed out a record at a time: read sequentially
// through a file handle of its own, a block of records at a time. Records are recordBytes long
// and begin with an unsigned 64-bit little-endian word whose bits above keyShift are the sort
// key. A merge keeps the runs in a heap by isLaterThan. One thread.
class Vtl15CeimSortedRun
{
public:
    // Bytes read at once, rounded down to whole records.
    static constexpr quint64 kBlockBytes = 65520;

    // The window of records records (at least one) at byte start of the file at path.
    Vtl15CeimSortedRun(const QString& path, qint64 start, quint64 records, int recordBytes,
                       int keyShift);

    Vtl15CeimSortedRun(const Vtl15CeimSortedRun&) = delete;
    Vtl15CeimSortedRun& operator=(const Vtl15CeimSortedRun&) = delete;

    // Opens the file and reads the first record; false when either fails.
    bool open();

    // The record to hand out next; valid until advance().
    const uchar* current() const { return m_current; }
    // Records not yet handed out, the current one included.
    quint64 left() const { return m_left; }
    qint64 start() const { return m_start; }
    // The sort key of the current record.
    quint64 key() const { return qFromLittleEndian<quint64>(m_current) >> m_keyShift; }

    // Counts the current record off and reads the following one when there is one; false when
    // it cannot be read.
    bool advance();

    // Merge order: the larger key comes out later, for equal keys the later window.
    bool isLaterThan(const Vtl15CeimSortedRun& other) const
    {
        const quint64 mine = key();
        const quint64 theirs = other.key();
        return mine != theirs ? mine > theirs : m_start > other.m_start;
    }

private:
    bool readCurrent();

    QFile m_file;
    std::vector<uchar> m_block;
    const uchar* m_current = nullptr;
    // Records of the block after the current one.
    quint64 m_buffered = 0;
    quint64 m_left = 0;
    qint64 m_start = 0;
    quint64 m_recordBytes = 0;
    int m_keyShift = 0;
};

} // namespace Vtl15
