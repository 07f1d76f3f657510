/*
 * Scales a stored int16 by a coefficient from a second row, with a stored marker that stands for
 * zero.
 */
#include "Vtl15CmstInt16ZeroedCoefScaledColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16ZeroedCoefScaledColumnModel::Vtl15CmstInt16ZeroedCoefScaledColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset,
    RowReference coefficientRow, int coefficientOffset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_coefficientRow(coefficientRow)
    , m_coefficientOffset(coefficientOffset)
{
}

double Vtl15CmstInt16ZeroedCoefScaledColumnModel::value() const
{
    // The coefficient row belongs to the same reader; without it there is no scale.
    const uchar* coefficients = *m_coefficientRow;
    // Tested ahead of the marker, so a null coefficient row gives NaN even where the stored value
    // would read as 0.
    if (!coefficients)
        return qQNaN();
    const qint16 raw = rowInt16(row(), m_offset);
    // Returning before the multiplication keeps the zero exact, whatever the coefficient holds,
    // even NaN.
    if (raw == invalidInt16Value())
        return 0.0;
    return raw * double(rowFloat(coefficients, m_coefficientOffset));
}

double Vtl15CmstInt16ZeroedCoefScaledColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
