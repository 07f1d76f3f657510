/*
 * Derives the layout of a stored row from the order of its columns alone. No offsets are kept: a
 * column starts where the stored sizes of the columns before it end. rowSize() and findColumn()
 * therefore rely on the same storedSizeOf() values, and a change of column order moves the fields.
 */
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

namespace Vtl15 {

Vtl15CmstAggregateColumnDescriptionRecord::Vtl15CmstAggregateColumnDescriptionRecord(
    const QVector<Vtl15SmstColumnDescription>& columns)
    : m_columns(columns)
{
}

int Vtl15CmstAggregateColumnDescriptionRecord::rowSize() const
{
    int size = 0;
    for (const Vtl15SmstColumnDescription& column : m_columns)
        size += storedSizeOf(column.dataType());
    return size;
}

int Vtl15CmstAggregateColumnDescriptionRecord::arrayLength() const
{
    for (const Vtl15SmstColumnDescription& column : m_columns) {
        switch (column.dataType()) {
        case DataType_Int16xCoef0_Array20:
        case DataType_Int16xCoef0_Array24:
        case DataType_Int16xCoef1_Array20:
        // The first array column decides; array columns after it are not compared with it, even if
        // their length differs.
        case DataType_Int16xCoef1_Array24: return elementCountOf(column.dataType());
        default: break;
        }
    }
    return -1;
}

Status Vtl15CmstAggregateColumnDescriptionRecord::findColumn(const Vtl15CmgValueType& valueType,
                                                             quint8 averaging, bool loose,
                                                             int* offset, quint8* dataType) const
{
    int position = 0;
    for (const Vtl15SmstColumnDescription& column : m_columns) {
        const Vtl15CmgValueType& own = column.valueType();
        // The averaging must match in both modes; loose relaxes the comparison of the value type
        // only.
        const bool matches = column.averaging() == averaging
            && (loose ? own.measureType() == valueType.measureType()
                        && own.channel() == valueType.channel()
                        && own.harmonicOrder() == valueType.harmonicOrder()
                      : own == valueType);
        if (matches) {
            // Either output pointer may be null when the caller does not need that result.
            if (offset)
                *offset = position;
            if (dataType)
                *dataType = column.dataType();
            return Status_Ok;
        }
        // Advanced only past columns that did not match: with stored sizes 2, 4 and 2, a match on
        // the third column reports offset 6.
        position += storedSizeOf(column.dataType());
    }
    return Status_Analysis_DataError;
}

} // namespace Vtl15
