/*
 * Turns a column and its storage averaging into a date-time row, and opens the index and data
 * entries behind it. Rows and opened entries are remembered, so equal requests share them. Sizes
 * given by setRecordSize reach only rows made later.
 */
#include "Vtl15CestAggregateA1TableReaderFactoryRows.h"

#include "ArchiveEntryNames.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CestEmptyDateTimeRow.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestLinearDateTimeRow.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

namespace {

// Bytes between two values of an array read row by row.
constexpr int kArrayElementStrideBytes = 2;

// Rows of these storage averagings of the micro-installation sets are told apart by their flag.
bool flagOf(const Vtl15SmstColumnDescription& column, Averaging storageAveraging)
{
    // A 3 s column stored under 3 s in set 2 gives true. The same column stored under 10 s, or in
    // set 1, gives false.
    const qint32 set = column.a1Kind();
    const quint8 s = quint8(storageAveraging);
    return column.averaging() == s && (set == 2 || set == 3)
        && (s == Averaging_1s || s == Averaging_3s || s == Averaging_5s || s == Averaging_10s
            || s == Averaging_30s);
}

} // namespace

Vtl15CestAggregateA1TableReaderFactoryRows::Vtl15CestAggregateA1TableReaderFactoryRows(
    const Vtl15IeaArchiver& archive, quint8 nominalFrequencyCode)
    : m_archive(archive)
    , m_frequencyCode(nominalFrequencyCode)
{
}

int Vtl15CestAggregateA1TableReaderFactoryRows::rowsPerRecord(quint8 frequencyCode,
                                                              Averaging averaging,
                                                              Averaging storageAveraging)
{
    const quint64 own = averagingSpan(0, averaging).nanoseconds();
    // Guards the division below.
    if (own == 0)
        return 0;
    int k = int(double(averagingSpan(0, storageAveraging).nanoseconds()) / double(own));
    // Both spans above were taken with frequency code 0, so the 60 Hz correction is made here.
    // Half periods of 10 ms in a 10 s record give 1000, and with code 1 the result is 1000 * 6 / 5
    // = 1200. Multiplying before dividing keeps the integer arithmetic from losing the fraction.
    if (averaging == Averaging_HalfPeriod)
        k = k * (frequencyCode == 1 ? 6 : 5) / 5;
    return k;
}

IedDataStoragePtr
Vtl15CestAggregateA1TableReaderFactoryRows::storage(const QString& name,
                                                    QHash<QString, IedDataStoragePtr>& cache)
{
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    IedDataStoragePtr opened;
    if (m_archive.entry(name, opened) != Status_Ok)
        opened.reset();
    // A failed opening is remembered as null too, so the entry is not tried again.
    cache.insert(name, opened);
    return opened;
}

void Vtl15CestAggregateA1TableReaderFactoryRows::setRecordSize(Averaging storageAveraging,
                                                               quint64 bytes)
{
    m_recordSizes.insert(quint8(storageAveraging), bytes);
}

Vtl15IestRowReader*
Vtl15CestAggregateA1TableReaderFactoryRows::rowReaderFor(const Vtl15SmstColumnDescription& column,
                                                         Averaging storageAveraging)
{
    // m_keys and m_made run in parallel: the position of a key is the position of its row, so both
    // are appended together below.
    const Key key(column.a1Kind(), column.averaging(), quint8(storageAveraging));
    const int known = m_keys.indexOf(key);
    if (known >= 0)
        return m_made.at(known);

    const Averaging averaging = Averaging(column.averaging());
    const quint8 flag = flagOf(column, storageAveraging) ? 1 : 0;
    const Vtl15CmtDateTimeSpan span = averagingSpan(m_frequencyCode, averaging);
    const IedDataStoragePtr index =
        storage(a1EndIndexEntryName(column.a1Kind(), storageAveraging), m_indexes);
    Vtl15IestRowReader* row = nullptr;
    // Without a time index the data entry is not even opened.
    if (!index) {
        row = new Vtl15CestEmptyDateTimeRow(span, flag);
    } else {
        const IedDataStoragePtr data =
            storage(a1DataEntryName(column.a1Kind(), storageAveraging), m_data);
        if (averaging == storageAveraging)
            row = new Vtl15CestExplicitDateTimeRow(index, data, span, flag);
        else
            row = new Vtl15CestLinearDateTimeRow(
                index, data, rowsPerRecord(m_frequencyCode, averaging, storageAveraging),
                kArrayElementStrideBytes, span, flag);
    }
    // value() gives 0 for a storage averaging whose size was never set.
    row->setRequiredRecordSize(m_recordSizes.value(quint8(storageAveraging)));
    m_keys.append(key);
    m_made.append(row);
    return row;
}

} // namespace Vtl15
