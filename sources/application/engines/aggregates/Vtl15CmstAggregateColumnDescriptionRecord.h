#pragma once

#include "Vtl15SmstColumnDescription.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The ordered columns of an aggregated row; the order is the order of the fields in the row.
class Vtl15CmstAggregateColumnDescriptionRecord
{
public:
    Vtl15CmstAggregateColumnDescriptionRecord() = default;
    explicit Vtl15CmstAggregateColumnDescriptionRecord(
        const QVector<Vtl15SmstColumnDescription>& columns);
    virtual ~Vtl15CmstAggregateColumnDescriptionRecord() = default;

    const QVector<Vtl15SmstColumnDescription>& columns() const { return m_columns; }

    // Bytes of one stored row: the stored sizes of all columns.
    int rowSize() const;
    // Element count of the first column of type 7, 8, 13 or 14; -1 without one.
    int arrayLength() const;
    // Offset and data type code of the first column of the averaging whose value type equals the
    // given one (loose: measure type, channel and harmonic order equal). Status_Ok, or
    // Status_Analysis_DataError with offset and type untouched when no column matches.
    Status findColumn(const Vtl15CmgValueType& valueType, quint8 averaging, bool loose, int* offset,
                      quint8* dataType) const;

private:
    QVector<Vtl15SmstColumnDescription> m_columns;
};

} // namespace Vtl15
