/*
 * Multiplies a stored int16 by a constant, either for the current row or for a run of rows. The
 * single read goes through raw() and the run through rawOf(), both at the same offset. Derived
 * columns build on these two helpers to give raw values another meaning.
 */
#include "Vtl15CmstInt16ConstScaledColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16ConstScaledColumnModel::Vtl15CmstInt16ConstScaledColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset, double scale)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_scale(scale)
{
}

double Vtl15CmstInt16ConstScaledColumnModel::value() const
{
    // A raw 1234 with scale 0.01 gives 12.34.
    return raw() * m_scale;
}

bool Vtl15CmstInt16ConstScaledColumnModel::readsRun(const RowRun& run) const
{
    return run.holds(rowReference());
}

void Vtl15CmstInt16ConstScaledColumnModel::runValues(const RowRun& run, double* out) const
{
    const uchar* const* rows = run.rows(rowReference());
    // A null row yields NaN at its own index, so out stays aligned with the run; out needs room
    // for run.count() values.
    for (int i = 0; i < run.count(); ++i)
        out[i] = rows[i] ? rawOf(rows[i]) * m_scale : qQNaN();
}

double Vtl15CmstInt16ConstScaledColumnModel::size() const
{
    return 2;
}

qint16 Vtl15CmstInt16ConstScaledColumnModel::raw() const
{
    return rowInt16(row(), m_offset);
}

qint16 Vtl15CmstInt16ConstScaledColumnModel::rawOf(const uchar* row) const
{
    return rowInt16(row, m_offset);
}

} // namespace Vtl15
