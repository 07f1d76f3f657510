/*
 * Scales a stored int16 by a constant, with a stored marker that stands for zero.
 */
#include "Vtl15CmstInt16ZeroedConstScaledColumnModel.h"

#include "RowFields.h"

namespace Vtl15 {

Vtl15CmstInt16ZeroedConstScaledColumnModel::Vtl15CmstInt16ZeroedConstScaledColumnModel(
    RowReference row, const Vtl15CmgValueTypeWithUnit& quantity, int offset, double scale)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_scale(scale)
{
}

double Vtl15CmstInt16ZeroedConstScaledColumnModel::value() const
{
    const qint16 raw = rowInt16(row(), m_offset);
    // Compared as a raw number, before scaling; with scale 0.01 the marker -32768 would otherwise
    // read as -327.68.
    if (raw == invalidInt16Value())
        return 0.0;
    return raw * m_scale;
}

double Vtl15CmstInt16ZeroedConstScaledColumnModel::size() const
{
    return 2;
}

} // namespace Vtl15
