/*
 * Reads one byte of a row as a signed number, for the current row or for a run of rows.
 */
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
    // Row bytes are unsigned, so the cast restores the sign: 0xFF reads as -1, not 255.
    return qint8(row()[m_offset]);
}

bool Vtl15CmstInt8ColumnModel::readsRun(const RowRun& run) const
{
    return run.holds(rowReference());
}

void Vtl15CmstInt8ColumnModel::runValues(const RowRun& run, double* out) const
{
    const uchar* const* rows = run.rows(rowReference());
    // A null row gives NaN, which no stored byte can produce.
    for (int i = 0; i < run.count(); ++i)
        out[i] = rows[i] ? double(qint8(rows[i][m_offset])) : qQNaN();
}

double Vtl15CmstInt8ColumnModel::size() const
{
    return 1;
}

} // namespace Vtl15
