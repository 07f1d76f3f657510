/*
 * Reads a float at a fixed byte offset in the row that the base class's reference points to at the
 * time of the call.
 */
#include "Vtl15CmstFloatColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstFloatColumnModel::Vtl15CmstFloatColumnModel(RowReference row,
                                                     const Vtl15CmgValueTypeWithUnit& quantity,
                                                     int offset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
{
}

double Vtl15CmstFloatColumnModel::value() const
{
    // The row is not tested here, so value() needs a current row.
    return rowFloat(row(), m_offset);
}

double Vtl15CmstFloatColumnModel::size() const
{
    return 4;
}

} // namespace Vtl15
