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

double Vtl15CmstInt16divInt16CoefColumnModel::value() const
{
    const qint16 denominator = rowInt16(row(), m_denominatorOffset);
    if (denominator == 0 || denominator == invalidInt16Value())
        return qQNaN();
    return double(rowInt16(row(), m_offset)) / denominator * 100.0;
}

double Vtl15CmstInt16divInt16CoefColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
