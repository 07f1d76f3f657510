#pragma once

#include "IedDataStorage.h"
#include "Vtl15Averaging.h"
#include "Vtl15IestRowReader.h"
#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

#include <tuple>

namespace Vtl15 {

class Vtl15IeaArchiver;

// Makes the date-time rows of the A1 entries of an archive, one per A1 set, column averaging and
// storage averaging: an explicit row where the two averagings are equal, a linear row of k values
// per record where the column's values are an array of its record, an empty row where the
// archive has no time index of the storage averaging. The entries are opened once per call and
// shared by the rows over them. The rows made are not owned: the table reader that receives them
// deletes them. Lives for one creation on the caller's thread.
class Vtl15CestAggregateA1TableReaderFactoryRows
{
public:
    Vtl15CestAggregateA1TableReaderFactoryRows(const Vtl15IeaArchiver& archive,
                                               quint8 nominalFrequencyCode);
    virtual ~Vtl15CestAggregateA1TableReaderFactoryRows() = default;

    Vtl15CestAggregateA1TableReaderFactoryRows(const Vtl15CestAggregateA1TableReaderFactoryRows&) =
        delete;
    Vtl15CestAggregateA1TableReaderFactoryRows&
    operator=(const Vtl15CestAggregateA1TableReaderFactoryRows&) = delete;

    // The bytes of a record of the storage averaging as its column descriptions give them: the
    // rows made over that record afterwards refuse to open over shorter records.
    void setRecordSize(Averaging storageAveraging, quint64 bytes);
    // The row of the column's values stored under the storage averaging; made on first request.
    Vtl15IestRowReader* rowReaderFor(const Vtl15SmstColumnDescription& column,
                                     Averaging storageAveraging);
    // Every row made, in the order they were made.
    const QVector<Vtl15IestRowReader*>& rowReaders() const { return m_made; }
    quint8 nominalFrequencyCode() const { return m_frequencyCode; }

    // Values per record of a column averaging stored under a longer one: span(s) / span(a) at
    // 50 Hz, for half periods times 6 / 5 at 60 Hz; 0 when the column averaging has no span.
    static int rowsPerRecord(quint8 frequencyCode, Averaging averaging, Averaging storageAveraging);

private:
    using Key = std::tuple<qint32, quint8, quint8>;

    IedDataStoragePtr storage(const QString& name, QHash<QString, IedDataStoragePtr>& cache);

    const Vtl15IeaArchiver& m_archive;
    quint8 m_frequencyCode = 0;
    QHash<QString, IedDataStoragePtr> m_indexes;
    QHash<QString, IedDataStoragePtr> m_data;
    QHash<quint8, quint64> m_recordSizes;
    QVector<Key> m_keys;
    QVector<Vtl15IestRowReader*> m_made;
};

} // namespace Vtl15
