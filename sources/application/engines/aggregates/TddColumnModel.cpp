/*
 * Computes the percentage afresh on each call from the row pointers' current targets, so the value
 * follows the reader to the next row.
 */
#include "TddColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

TddColumnModel::TddColumnModel(RowReference row, RowReference coefficientRow,
                               const Vtl15CmgValueTypeWithUnit& quantity, int pairOffset,
                               int coefficientOffset, double referenceCurrent)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_coefficientRow(coefficientRow)
    , m_pairOffset(pairOffset)
    , m_coefficientOffset(coefficientOffset)
    , m_referenceCurrent(referenceCurrent)
{
}

double TddColumnModel::value() const
{
    const qint16 distortion = rowInt16(row(), m_pairOffset);
    // The zero test also guards the division below; a missing distortion reads as 0, not as NaN.
    if (distortion == invalidInt16Value() || m_referenceCurrent == 0.0)
        return 0.0;
    // A stored 200 with coefficient 0.5 and reference 400 gives 25 per cent; an absent coefficient
    // row gives NaN.
    return distortion * coefficientValue() / m_referenceCurrent * 100.0;
}

double TddColumnModel::size() const
{
    return 4;
}

double TddColumnModel::coefficientValue() const
{
    const uchar* coefficients = *m_coefficientRow;
    return coefficients ? double(rowFloat(coefficients, m_coefficientOffset)) : qQNaN();
}

} // namespace Vtl15
