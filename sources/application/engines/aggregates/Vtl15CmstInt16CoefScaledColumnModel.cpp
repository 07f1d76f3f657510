/*
 * Multiplies a stored int16 by a float coefficient that is read through a second row reference.
 * value() does this for the current row, runValues() for a whole run of rows. Both deliver NaN
 * where the coefficient row is null, so the two paths must be changed together.
 */
#include "Vtl15CmstInt16CoefScaledColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16CoefScaledColumnModel::Vtl15CmstInt16CoefScaledColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset,
    RowReference coefficientRow, int coefficientOffset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_coefficientRow(coefficientRow)
    , m_coefficientOffset(coefficientOffset)
{
}

double Vtl15CmstInt16CoefScaledColumnModel::value() const
{
    // The coefficient row belongs to the same reader; without it there is no scale.
    const uchar* coefficients = *m_coefficientRow;
    if (!coefficients)
        return qQNaN();
    // The coefficient is widened first, so the product is formed in double: 200 stored with a
    // coefficient of 0.5 gives 100.
    return rowInt16(row(), m_offset) * double(rowFloat(coefficients, m_coefficientOffset));
}

bool Vtl15CmstInt16CoefScaledColumnModel::readsRun(const RowRun& run) const
{
    // runValues() fetches both row lists from the run, so holding just one of the references is
    // not enough.
    return run.holds(rowReference()) && run.holds(m_coefficientRow);
}

void Vtl15CmstInt16CoefScaledColumnModel::runValues(const RowRun& run, double* out) const
{
    const uchar* const* rows = run.rows(rowReference());
    const uchar* const* coefficients = run.rows(m_coefficientRow);
    for (int i = 0; i < run.count(); ++i) {
        const uchar* row = rows[i];
        const uchar* scales = coefficients[i];
        // Row and coefficients are paired by index; a null in either list gives NaN at that index
        // and leaves the other entries in place.
        out[i] = row && scales
            ? rowInt16(row, m_offset) * double(rowFloat(scales, m_coefficientOffset))
            : qQNaN();
    }
}

double Vtl15CmstInt16CoefScaledColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
