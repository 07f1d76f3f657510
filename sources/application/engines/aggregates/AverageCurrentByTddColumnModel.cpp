/*
 * Reads the second int16 of a current pair and scales it by a float coefficient. The two may come
 * from different rows, so the model holds a separate reference for each.
 */
#include "AverageCurrentByTddColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

AverageCurrentByTddColumnModel::AverageCurrentByTddColumnModel(
    RowReference row, RowReference coefficientRow, const Vtl15CmgValueTypeWithUnit& quantity,
    int pairOffset, int coefficientOffset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_coefficientRow(coefficientRow)
    , m_pairOffset(pairOffset)
    , m_coefficientOffset(coefficientOffset)
{
}

double AverageCurrentByTddColumnModel::value() const
{
    const qint16 current = rowInt16(row(), m_pairOffset + 2);
    // Tested before scaling, so the marker gives 0 even when the coefficient row is absent.
    if (current == invalidInt16Value())
        return 0.0;
    return current * coefficientValue();
}

double AverageCurrentByTddColumnModel::size() const
{
    return 4;
}

double AverageCurrentByTddColumnModel::coefficientValue() const
{
    // Dereferenced on each read because the pointer behind the reference can change between rows.
    const uchar* coefficients = *m_coefficientRow;
    return coefficients ? double(rowFloat(coefficients, m_coefficientOffset)) : qQNaN();
}

} // namespace Vtl15
