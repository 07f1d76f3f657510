/*
 * Delivers a stored int16 as a double, without scale or coefficient.
 */
#include "Vtl15CmstInt16ColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16ColumnModel::Vtl15CmstInt16ColumnModel(RowReference row,
                                                     const Vtl15CmgValueTypeWithUnit& quantity,
                                                     int offset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
{
}

double Vtl15CmstInt16ColumnModel::value() const
{
    // No stored number is treated as a marker: -32768 comes out as -32768. The row must not be
    // null.
    return rowInt16(row(), m_offset);
}

double Vtl15CmstInt16ColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
