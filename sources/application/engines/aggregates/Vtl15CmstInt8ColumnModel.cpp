#include "Vtl15CmstInt8ColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt8ColumnModel::Vtl15CmstInt8ColumnModel(RowReference row,
                                                   const Vtl15CmgValueTypeWithUnit& quantity,
                                                   int offset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
{
}

double Vtl15CmstInt8ColumnModel::value() const
{
    return qint8(row()[m_offset]);
}

double Vtl15CmstInt8ColumnModel::size() const
{
    return 1;
}

} // namespace Vtl15
