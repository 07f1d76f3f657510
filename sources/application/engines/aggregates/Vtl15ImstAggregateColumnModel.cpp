/*
 * Gives column models their defaults for reading many rows at once: readsRun() accepts no run, and
 * runValues() still fills every requested slot, with NaN, leaving none unset.
 */
#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

Vtl15ImstAggregateColumnModel::Vtl15ImstAggregateColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity)
    : m_row(row)
    , m_quantity(quantity)
{
}

Vtl15ImstAggregateColumnModel::~Vtl15ImstAggregateColumnModel() = default;

bool Vtl15ImstAggregateColumnModel::readsRun(const RowRun&) const
{
    return false;
}

void Vtl15ImstAggregateColumnModel::runValues(const RowRun& run, double* out) const
{
    for (int i = 0; i < run.count(); ++i)
        out[i] = qQNaN();
}

} // namespace Vtl15
