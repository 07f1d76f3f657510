/*
 * Yields a percentage for one table row from two adjacent 16-bit integers, settling invalid
 * markers and a zero denominator before the quotient is formed. No result is kept: value() reads
 * the pair again on each call and fetches the coefficient last.
 */
#include "CurrentThdCalculatedColumnModel.h"

#include "RowFields.h"

namespace Vtl {

using Vtl15::rowFloat;
using Vtl15::rowInt16;

CurrentThdCalculatedColumnModel::CurrentThdCalculatedColumnModel(
    Vtl15::RowReference row, Vtl15::RowReference coefficientRow,
    const Vtl15::Vtl15CmgValueTypeWithUnit& quantity, int pairOffset, int coefficientOffset)
    : Vtl15::Vtl15ImstAggregateColumnModel(row, quantity)
    , m_coefficientRow(coefficientRow)
    , m_pairOffset(pairOffset)
    , m_coefficientOffset(coefficientOffset)
{
}

double CurrentThdCalculatedColumnModel::value() const
{
    const qint16 distortion = rowInt16(row(), m_pairOffset);
    const qint16 current = rowInt16(row(), m_pairOffset + 2);
    // The markers are tested before any division.
    if (current == Vtl15::invalidInt16Value())
        return 0.0;
    if (distortion == Vtl15::invalidInt16Value())
        return 100.0;
    // Without current there is no distortion ratio: no value, as the other quotient columns give.
    if (current == 0)
        return qQNaN();
    const double coefficient = coefficientValue();
    // The coefficient cancels out, so 50 over 1000 gives 5 per cent, but it still decides whether
    // there is a value: NaN from an absent coefficient row makes the result NaN.
    return (distortion * coefficient) / (current * coefficient) * 100.0;
}

double CurrentThdCalculatedColumnModel::size() const
{
    return 4;
}

double CurrentThdCalculatedColumnModel::coefficientValue() const
{
    const uchar* coefficients = *m_coefficientRow;
    return coefficients ? double(rowFloat(coefficients, m_coefficientOffset)) : qQNaN();
}

} // namespace Vtl
