#pragma once

#include "Vtl15Status.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CeimSortedRun;

// A file of 18-byte records (an unsigned 64-bit little-endian key, then 10 bytes carried along),
// or of 8-byte records whose little-endian word holds the key above a shift and carries the bits
// below it along, read back in key order, however large: the file is sorted in place window by window through a
// memory mapping, then the sorted windows (Vtl15CeimSortedRun) are merged, each read a block of
// records at a time. Of equal keys in two windows the earlier window's comes first; within one
// window their order is not promised. Changes the file. A file known to be made of a few sorted
// runs is merged as it is, without sorting, equal keys then in file order. One thread.
class Vtl15CeimSortedRecordFile
{
public:
    static constexpr int kRecordBytes = 18;
    // The other record size: one word, the key above keyShift.
    static constexpr int kWordRecordBytes = 8;
    // The window of one in-place sort: 7,456,540 18-byte records.
    static constexpr qint64 kWindowBytes = 134217720;

    // Sorts the file's windows. windowBytes is rounded down to whole records (one at least).
    // recordBytes is kRecordBytes (keyShift 0) or kWordRecordBytes; another size gives
    // Status_ArgumentInvalid.
    explicit Vtl15CeimSortedRecordFile(const QString& path, qint64 windowBytes = kWindowBytes,
                                       int recordBytes = kRecordBytes, int keyShift = 0);
    // A file whose records are sorted from each of runStarts (record indexes, ascending, the
    // first 0) up to the next: nothing is sorted or changed, the runs are merged as they are.
    // Each run holds a file handle and a block buffer of its own while it is merged.
    Vtl15CeimSortedRecordFile(const QString& path, const std::vector<quint64>& runStarts,
                              int recordBytes = kRecordBytes, int keyShift = 0);
    ~Vtl15CeimSortedRecordFile();

    Vtl15CeimSortedRecordFile(const Vtl15CeimSortedRecordFile&) = delete;
    Vtl15CeimSortedRecordFile& operator=(const Vtl15CeimSortedRecordFile&) = delete;

    // Status_Ok; Status_OpenError for a file that cannot be opened, Status_Analysis_DataError
    // ("Zly rozmiar pliku") for a size that is no whole number of records, Status_ReadError for a
    // window that cannot be mapped or a run that cannot be read. After a failure next() gives
    // nothing.
    Status status() const { return m_status; }
    quint64 recordCount() const { return m_records; }

    // The next record in key order, valid until the next call; null after the last one.
    const uchar* next();
    // Starts the merge again from the smallest key (the windows stay sorted).
    Status rewind();

private:
    Status sortWindows();
    // Opens the file for the merge and checks its size; the record count is set from it.
    Status checkSize(QIODevice::OpenMode mode);
    Status buildRuns();

    QString m_path;
    QFile m_file;
    int m_recordBytes = kRecordBytes;
    int m_keyShift = 0;
    qint64 m_windowBytes = kWindowBytes;
    quint64 m_records = 0;
    // Byte offsets of the sorted runs that are merged.
    std::vector<qint64> m_runStarts;
    Status m_status = Status_Ok;
    std::vector<std::unique_ptr<Vtl15CeimSortedRun>> m_heap;
    uchar m_output[kRecordBytes] = {};
};

} // namespace Vtl15
