/*
 * Divides one int16 field of the current row by another and gives per cent, reading both afresh on
 * each call.
 */
#include "Vtl15CmstInt16divInt16ColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16divInt16ColumnModel::Vtl15CmstInt16divInt16ColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset, int denominatorOffset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_denominatorOffset(denominatorOffset)
{
}

double Vtl15CmstInt16divInt16ColumnModel::value() const
{
    const qint16 denominator = rowInt16(row(), m_denominatorOffset);
    if (denominator == 0)
        return qQNaN();
    // The cast avoids integer division: 30 over 120 gives 25.0 instead of 0.
    return double(rowInt16(row(), m_offset)) / denominator * 100.0;
}

double Vtl15CmstInt16divInt16ColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
