/*
 * Extends a value type by averaging and unit to form a series key, and picks out the short
 * alternate averages. Equality covers all three parts, while the hash leaves the averaging out.
 */
#include "Vtl15CmgValueTypeWithUnit.h"

namespace Vtl15 {
namespace {

// The short averaging periods whose alternate series are kept apart.
constexpr Averaging kShortAlternateAveragings[] = {
    Averaging_1s, Averaging_3s, Averaging_5s, Averaging_10s, Averaging_30s,
};

} // namespace

Vtl15CmgValueTypeWithUnit::Vtl15CmgValueTypeWithUnit(const Vtl15CmgValueType& valueType,
                                                     Averaging averaging, qint32 unit)
    : m_valueType(valueType)
    , m_averaging(averaging)
    , m_unit(unit)
{
}

bool Vtl15CmgValueTypeWithUnit::operator==(const Vtl15CmgValueTypeWithUnit& other) const
{
    return m_valueType == other.m_valueType && m_averaging == other.m_averaging
        && m_unit == other.m_unit;
}

quint32 Vtl15CmgValueTypeWithUnit::hash() const
{
    // The default unit 7 contributes 0x70. Series without an order already have 0xFF in the low
    // byte, so there units 0 to 15 share a hash and equality separates them.
    return m_valueType.hash() | (quint32(m_unit) << 4);
}

bool Vtl15CmgValueTypeWithUnit::isShortAlternateAverage(int mode) const
{
    if (mode != kFastStreamWithStandardMode || !m_valueType.alternate())
        return false;
    const MeasureType type = m_valueType.measureType();
    // Both frequency types are excluded, whatever their averaging.
    if (type == MTVoltageFreq || type == MTVoltageFreq10Sec)
        return false;
    for (Averaging averaging : kShortAlternateAveragings) {
        if (averaging == m_averaging)
            return true;
    }
    return false;
}

QDebug operator<<(QDebug debug, const Vtl15CmgValueTypeWithUnit& valueType)
{
    // Restores the caller's spacing on return, which nospace() would otherwise leave changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "ValueType: " << valueType.hash()
                    << " Averaging: " << int(valueType.averaging())
                    << ", Unit: " << valueType.unit();
    return debug;
}

} // namespace Vtl15
