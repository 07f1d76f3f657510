#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

Vtl15ImstAggregateColumnModel::Vtl15ImstAggregateColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity)
    : m_row(row)
    , m_quantity(quantity)
{
}

Vtl15ImstAggregateColumnModel::~Vtl15ImstAggregateColumnModel() = default;

} // namespace Vtl15
