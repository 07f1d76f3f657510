/*
 * Gives the ratio of two int16 fields of one row as a percentage, for the current row or for a run
 * of rows. Both paths go through one helper, so they agree on rounding and on when the answer is
 * NaN.
 */
#include "Vtl15CmstInt16divInt16CoefColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16divInt16CoefColumnModel::Vtl15CmstInt16divInt16CoefColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset,
    RowReference coefficientRow, int coefficientOffset, int denominatorOffset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_coefficientRow(coefficientRow)
    , m_coefficientOffset(coefficientOffset)
    , m_denominatorOffset(denominatorOffset)
{
}

namespace {

// The ratio in per cent of the row's fields; NaN for a zero or missing denominator.
double ratioOf(const uchar* row, int offset, int denominatorOffset)
{
    const qint16 denominator = rowInt16(row, denominatorOffset);
    if (denominator == 0 || denominator == invalidInt16Value())
        return qQNaN();
    // The cast makes this a floating-point division: 50 over 200 gives 25.0, where integer
    // division would give 0.
    return double(rowInt16(row, offset)) / denominator * 100.0;
}

} // namespace

double Vtl15CmstInt16divInt16CoefColumnModel::value() const
{
    return ratioOf(row(), m_offset, m_denominatorOffset);
}

bool Vtl15CmstInt16divInt16CoefColumnModel::readsRun(const RowRun& run) const
{
    // runValues() looks up its rows by this same reference, so a run without it cannot be used.
    return run.holds(rowReference());
}

void Vtl15CmstInt16divInt16CoefColumnModel::runValues(const RowRun& run, double* out) const
{
    const uchar* const* rows = run.rows(rowReference());
    // A null row pointer yields NaN, so out gets one entry for each row of the run.
    for (int i = 0; i < run.count(); ++i)
        out[i] = rows[i] ? ratioOf(rows[i], m_offset, m_denominatorOffset) : qQNaN();
}

double Vtl15CmstInt16divInt16CoefColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
