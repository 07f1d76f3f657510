#include "Vtl15CmstFloatZeroedColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

namespace {

// Bit pattern with which the analyzer marks a float of a minimum-current series as zero.
constexpr quint32 kZeroedFloatBits = 0xFFFFFFFDu;

} // namespace

Vtl15CmstFloatZeroedColumnModel::Vtl15CmstFloatZeroedColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
{
}

double Vtl15CmstFloatZeroedColumnModel::value() const
{
    if (rowWord(row(), m_offset) == kZeroedFloatBits)
        return 0.0;
    return rowFloat(row(), m_offset);
}

double Vtl15CmstFloatZeroedColumnModel::size() const
{
    return 4;
}

} // namespace Vtl15
