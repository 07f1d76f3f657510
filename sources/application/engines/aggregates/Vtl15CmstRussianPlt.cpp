/*
 * Multiplies a stored int16 by a fixed factor and the column's scale, after sorting out two marker
 * values.
 */
#include "Vtl15CmstRussianPlt.h"

#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kFactorBits = 0x3FF4F747439AE649ull;

} // namespace

Vtl15CmstRussianPlt::Vtl15CmstRussianPlt(RowReference row,
                                         const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                                         double scale)
    : Vtl15CmstInt16ConstScaledColumnModel(row, quantity, offset, scale)
    , m_factor(factor())
{
}

double Vtl15CmstRussianPlt::value() const
{
    const qint16 stored = raw();
    // The markers are raw values, so they must be tested before any scaling.
    if (stored == -1 || stored == -2)
        return qQNaN();
    return stored * m_factor * scale();
}

bool Vtl15CmstRussianPlt::readsRun(const RowRun&) const
{
    return false;
}

double Vtl15CmstRussianPlt::factor()
{
    double value = 0;
    // Copying the bytes yields exactly this double, with no decimal rounding and no aliasing
    // through a cast pointer.
    std::memcpy(&value, &kFactorBits, sizeof value);
    return value;
}

} // namespace Vtl15
