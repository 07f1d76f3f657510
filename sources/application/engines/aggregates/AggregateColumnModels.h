#pragma once

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15IestAggregateA1TableReaderFactoryColumns.h"
#include "Vtl15Status.h"

#include <memory>
#include <vector>

namespace Vtl15 {

// Builds the column models of the requested quantities over the rows of one A1 row file, walking
// its column descriptions in row order: the coefficient fields, Copy columns, array aggregates,
// relative units over reference columns and the columns calculated from current pairs. Every
// model reads only bytes inside a row of the record's size: a column whose reading would pass the
// end of the row, or the coefficient or pair it needs, gets the empty model with the warning
// "Column reads past the end of its row". Used on the reader's thread.
class AggregateColumnModels
{
public:
    using Models = std::vector<std::unique_ptr<Vtl15ImstAggregateColumnModel>>;

    struct Setup
    {
        // The reader's current-row pointer.
        RowReference row = nullptr;
        // The pointer to the start of the record that holds the current row: the coefficients
        // and status bytes are read there. Null: the row pointer (rows that are whole records).
        RowReference record = nullptr;
        // Channels of the current pairs that stand before the first current-THD column, in order.
        QVector<quint8> pairChannels;
        // Reference current of the TDD columns (NaN: none).
        double referenceCurrent = qQNaN();
        // Maker of the calculated columns; the second layout's when null.
        const Vtl15IestAggregateA1TableReaderFactoryColumns* calculated = nullptr;
    };

    // One model per request, in request order; a request no column serves (a quantity the row
    // file does not hold, a third request of one quantity) keeps a null model. A requested column
    // of a type without a model ("Invalid DataType when to create from description") or an array
    // aggregate without its array ("Invalid previous DataType (It was not the type array)") gives
    // Status_Analysis_DataError and no models.
    static Status create(const Vtl15CmstAggregateColumnDescriptionRecord& record,
                         const QVector<Vtl15CmgValueTypeWithUnit>& requests, const Setup& setup,
                         Models& models);

    // The stored type of a column as read for a unit: relative units over int16 fields become the
    // ratio types, unit 5 the Russian flicker, unit 6 the average current of a pair.
    static quint16 adjustedDataType(quint16 dataTypeField, qint32 unit);
};

} // namespace Vtl15
