// fuzz-links: vtl_engines_aggregates
// Creates aggregated table readers over arbitrary A1 bytes in a real archive and reads every
// value of every row. Byte 0: the number of stored fields (low 3 bits, plus one), 200 ms records
// instead of 10-minute ones (bit 3), a 60 Hz recording (bit 4), the merged table of all
// averagings (bit 5). Then one stored data type per field, two bytes of the key count, and the
// rest is the data entry. Every table either is refused or reads within its rows.

#include "ArchiveEntryNames.h"
#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15IestRecordingSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <cstdint>

namespace {

constexpr int kMostKeys = 512;
// Ends the row walk even if the reader keeps returning valid times.
constexpr int kMostRows = 4096;
// The column descriptions, the data entry and the index entry must all name this same set, or the
// factory would look for entries that were never written.
constexpr qint32 kSet = 4;
// 2026-01-01 00:00 UTC in 100-us ticks.
constexpr quint64 kFirstTick = 1767225600ull * 10000;

// Fixed recording settings in which only the frequency code varies with the input.
class Settings final : public Vtl15::Vtl15IestRecordingSettings
{
public:
    explicit Settings(quint8 frequencyCode)
        : m_frequencyCode(frequencyCode)
    {
    }
    quint8 nominalFrequencyCode() const override { return m_frequencyCode; }
    QVector<quint8> currentChannels() const override { return {7, 8, 9, 10}; }
    quint8 averagingTime(int) const override { return Vtl15::Averaging_10min; }
    quint8 additionalAveragingTime() const override { return Vtl15::Averaging_200ms; }

private:
    quint8 m_frequencyCode = 0;
};

QString archivePath()
{
    // The process id keeps fuzzers running side by side from overwriting each other's archive;
    // within one process every input reuses the same path.
    return QDir::temp().filePath(QStringLiteral("fuzz_aggregatetablereader_%1.trvar20")
                                     .arg(QCoreApplication::applicationPid()));
}

// Stores the keys as an index entry. The entry is given its final size before anything is written,
// so the keys are counted first and then added between begin() and end().
bool addIndex(Vtl15::Vtl15CeaArchiverTRVAR20& archive, const QString& name,
              const QVector<quint64>& keys)
{
    if (keys.isEmpty())
        return archive.addEntry(name, 0, false) == Vtl15::Status_Ok;
    // The size depends on how many different upper 32-bit halves the keys have. Ten-minute keys
    // from kFirstTick share the half 4114 up to the 255th and have 4115 from the 256th on, so 512
    // of them give two halves; 512 keys at 200 ms stay within one.
    QSet<quint32> highs;
    for (quint64 key : keys)
        highs.insert(quint32(key >> 32));
    const quint64 size =
        Vtl15::CebBirchWriter::entrySize(quint64(keys.size()), quint64(highs.size()));
    Vtl15::IedDataStoragePtr window;
    if (archive.addEntry(name, qint64(size), false) != Vtl15::Status_Ok
        || archive.entry(name, window) != Vtl15::Status_Ok)
        return false;
    Vtl15::CebBirchWriter writer(window, quint64(highs.size()), quint64(keys.size()));
    writer.begin();
    for (quint64 key : keys)
        writer.add(key);
    writer.end();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int fields = 1 + (data[0] & 0x07);
    const bool halfPeriods = data[0] & 0x08;
    const quint8 frequencyCode = (data[0] & 0x10) ? 1 : 0;
    const bool merged = data[0] & 0x20;
    // The key count is read without a further check, so its two bytes must be there: a first byte
    // of 0 means one field and at least 4 bytes, 0x07 means eight fields and at least 11.
    if (size < size_t(1 + fields + 2))
        return 0;
    const Vtl15::Averaging storage = halfPeriods ? Vtl15::Averaging_200ms : Vtl15::Averaging_10min;

    // The span column comes first and is not requested; the fuzzed fields follow it.
    Vtl15::Vtl15CestAggregateA1TableReaderFactory::ColumnList columns{
        {Vtl15::Vtl15SmstColumnDescription(Vtl15::Vtl15CmgValueType(230, 254, 254), storage, kSet,
                                           Vtl15::DataType_Int32_Span),
         storage}};
    QVector<Vtl15::Vtl15CmgValueTypeWithUnit> requests;
    for (int f = 0; f < fields; ++f) {
        const quint8 type = quint8(data[1 + f] % 33);
        // In 200 ms records an array type is described as half-period values, while any other type
        // keeps the averaging of the record.
        const Vtl15::Averaging averaging =
            halfPeriods && Vtl15::isArrayDataType(type) ? Vtl15::Averaging_HalfPeriod : storage;
        // Each field gets its own measure, 0, 1, then 4 to 9, so no two columns share a value
        // type.
        const Vtl15::Vtl15CmgValueType valueType(quint8(f < 2 ? f : 2 + f), 7, 130);
        columns.append({Vtl15::Vtl15SmstColumnDescription(valueType, averaging, kSet, type),
                        Vtl15::rowAveraging(type, averaging)});
        // The low bits of the type also pick a unit, so the relative forms are read too.
        requests.append(Vtl15::Vtl15CmgValueTypeWithUnit(valueType, averaging, (type >> 2) % 7));
    }
    const uint8_t* rest = data + 1 + fields;
    size_t restSize = size - size_t(1 + fields);
    // The count is independent of the data that follows, so the index may promise more rows than
    // the entry holds. Stored bytes FF FF give 65535, cut to 512.
    const int count = qMin<int>(qFromLittleEndian<quint16>(rest), kMostKeys);
    rest += 2;
    restSize -= 2;
    // In 100-us ticks: 2000 is 200 ms, 6000000 is ten minutes.
    const quint64 step = halfPeriods ? 2000 : 6000000;
    QVector<quint64> keys;
    // Keys mark the ends of records, so the first lies one step after kFirstTick; they ascend
    // strictly.
    for (int i = 0; i < count; ++i)
        keys.append(kFirstTick + quint64(i + 1) * step);

    {
        // The inner scope destroys the table and then the archive before the file is removed.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(archivePath(), 4) != Vtl15::Status_Ok)
            return 0;
        archive.addEntryData(Vtl15::a1DataEntryName(kSet, storage),
                             QByteArray(reinterpret_cast<const char*>(rest), int(restSize)), false);
        addIndex(archive, Vtl15::a1EndIndexEntryName(kSet, storage), keys);
        const Settings settings(frequencyCode);
        const auto table = Vtl15::Vtl15CestAggregateA1TableReaderFactory::create(
            archive,
            merged ? Vtl15::Averaging_All
                   : (halfPeriods ? Vtl15::Averaging_HalfPeriod : Vtl15::Averaging_10min),
            columns, requests,
            {Vtl15::Vtl15CmtDateTime::minimum(), Vtl15::Vtl15CmtDateTime::maximum()}, 1.0, 2.0,
            QSharedPointer<Vtl15::RamSortingCache>::create(), settings);
        if (table) {
            // Volatile, so the reads of the values can't be optimised away.
            volatile double sink = 0;
            int rows = 0;
            for (Vtl15::Vtl15CmtDateTime t = table->seekToIndex(0); t.isValid() && rows < kMostRows;
                 t = table->seekNext(), ++rows) {
                for (int c = 0; c < table->columnCount(); ++c)
                    sink = sink + table->value(c);
                table->rowDuration();
            }
            table->rowCount();
            // The time of the first key, turned from 100-us ticks into nanoseconds; the product,
            // about 1.77e18, still fits 64 bits.
            table->seekFirstNotBefore(Vtl15::Vtl15CmtDateTime((kFirstTick + step) * 100000));
            table->seekPrevious();
            (void)sink;
        }
    }
    QFile::remove(archivePath());
    return 0;
}
