// fuzz-links: vtl_engines_aggregates
// Reads arbitrary bytes as a stored A1 data entry beside its time index, through explicit and
// linear date-time rows. Byte 0 picks the rows per record (low 5 bits) and whether the index is
// the raw bytes that follow (bit 7) or keys built from 16-bit steps (bytes 1-2 the count, then
// the steps); the rest is the data entry. Every row either refuses to open or walks, searches
// and counts without reading outside its record.

#include "CebBirchWriter.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestLinearDateTimeRow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

// Caps the walk, so that an index with very many entries cannot hold up one input.
constexpr int kMostSteps = 2048;
constexpr int kMostKeys = 4096;

// The process id keeps fuzzers running side by side off each other's files; a given name maps to
// the same path for writing, reading and removal.
QString pathOf(const char* name)
{
    return QDir::temp().filePath(QStringLiteral("fuzz_datetimerows_%1_%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QLatin1String(name)));
}

// Replaces the file left by the previous input. A null result means that the file could not be
// opened for writing.
Vtl15::IedDataStoragePtr storageOf(const char* name, const QByteArray& bytes)
{
    QFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    // Closing flushes the buffered bytes before the storage is made from the same path.
    file.close();
    return Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(pathOf(name)));
}

Vtl15::IedDataStoragePtr builtIndex(const QVector<quint64>& keys)
{
    if (keys.isEmpty())
        return storageOf("index", QByteArray());
    // The writer needs the number of distinct upper 32-bit halves as well as the number of keys.
    // Keys built from 17000000000000 share the half 3958: at most 4096 steps of up to 65535 add
    // less than 2^28, too little to reach 3959.
    QSet<quint32> highs;
    for (quint64 key : keys)
        highs.insert(quint32(key >> 32));
    const quint64 size =
        Vtl15::CebBirchWriter::entrySize(quint64(keys.size()), quint64(highs.size()));
    // The file gets its full size in zeros first, and the writer then fills it in place.
    const Vtl15::IedDataStoragePtr storage = storageOf("index", QByteArray(int(size), '\0'));
    if (!storage)
        return storage;
    Vtl15::CebBirchWriter writer(storage, quint64(highs.size()), quint64(keys.size()));
    writer.begin();
    for (quint64 key : keys)
        writer.add(key);
    writer.end();
    return storage;
}

// A null row passes; any other must start inside its record. A record size of 0 aborts here too,
// so the index recordSize - 1 below cannot wrap.
void checkRow(const uchar* row, const uchar* record, quint64 recordSize)
{
    if (!row)
        return;
    if (!record || row < record || quint64(row - record) >= recordSize)
        std::abort();
    // Touches the bytes, so that a sanitizer sees a read outside the buffer.
    volatile uchar sink = record[recordSize - 1];
    (void)sink;
}

void walk(Vtl15::Vtl15IestRowReader& row, quint64 recordSize)
{
    if (row.open() != Vtl15::Status_Ok)
        return;
    const qint64 count =
        row.countInRange({Vtl15::Vtl15CmtDateTime::minimum(), Vtl15::Vtl15CmtDateTime::maximum()});
    // Keeps its default value if the walk yields nothing, and the searches below then run with
    // that.
    Vtl15::Vtl15CmtDateTime last;
    int steps = 0;
    for (Vtl15::Vtl15CmtDateTime t = row.seekIndex(0); t.isValid() && steps < kMostSteps;
         t = row.next(), ++steps) {
        checkRow(row.rowData(), row.recordStart(), recordSize);
        row.currentSpan();
        last = t;
    }
    // The walk may give fewer rows than counted but not more; one cut off at kMostSteps is not
    // compared.
    if (steps > count && steps < kMostSteps)
        std::abort();
    row.seekAtOrAfter(last);
    checkRow(row.rowData(), row.recordStart(), recordSize);
    row.seekAfter(last);
    row.seekExact(last);
    checkRow(row.rowData(), row.recordStart(), recordSize);
    row.previous();
    checkRow(row.rowData(), row.recordStart(), recordSize);
    row.advance();
    row.current();
    row.countInRange({Vtl15::Vtl15CmtDateTime::minimum(), last});
    row.close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One byte of flags and the two read as a length or count below.
    if (size < 3)
        return 0;
    // Gives 1 to 32: a first byte of 0x85 means 6 rows per record and a raw index.
    const int k = 1 + (data[0] & 0x1F);
    const bool rawIndex = data[0] & 0x80;
    const uint8_t* rest = data + 1;
    size_t restSize = size - 1;
    Vtl15::IedDataStoragePtr index;
    if (rawIndex) {
        // The two length bytes are not skipped: they are also the first bytes of the index. A
        // length past the input is cut to what is left.
        const size_t indexSize = qMin<size_t>(restSize, qFromLittleEndian<quint16>(rest));
        index = storageOf("index", QByteArray(reinterpret_cast<const char*>(rest), int(indexSize)));
        rest += indexSize;
        restSize -= indexSize;
    } else {
        const int count = qMin<int>(qFromLittleEndian<quint16>(rest), kMostKeys);
        rest += 2;
        restSize -= 2;
        QVector<quint64> keys;
        quint64 key = 17000000000000ull;
        for (int i = 0; i < count && restSize >= 2; ++i) {
            // Steps of 10, 0 and 5 give keys ending in 010, 010 and 015, so keys never descend but
            // can repeat.
            key += qFromLittleEndian<quint16>(rest);
            keys.append(key);
            rest += 2;
            restSize -= 2;
        }
        index = builtIndex(keys);
    }
    const Vtl15::IedDataStoragePtr entry =
        storageOf("data", QByteArray(reinterpret_cast<const char*>(rest), int(restSize)));
    if (index && entry) {
        {
            Vtl15::Vtl15CestExplicitDateTimeRow row(index, entry,
                                                    Vtl15::Vtl15CmtDateTimeSpan(200000000), 0);
            walk(row, row.recordSize());
        }
        {
            // Reads the same two storages as the explicit row, which is destroyed by now; only
            // this one uses k.
            Vtl15::Vtl15CestLinearDateTimeRow row(index, entry, k, 2,
                                                  Vtl15::Vtl15CmtDateTimeSpan(10000000), 0);
            walk(row, row.recordSize());
        }
    }
    QFile::remove(pathOf("index"));
    QFile::remove(pathOf("data"));
    return 0;
}
