/*
 * Hashes keys for the sets, orders value types for the map of present values, and compares entries
 * and whole data sets, with two NaN readings counting as equal.
 */
#include "ValueTypeKey.h"

#include <cmath>
#include <tuple>

namespace Zul {

namespace {

constexpr uint kGoldenRatio = 0x9e3779b9u;

} // namespace

uint qHash(const ValueTypeKey& key, uint seed) noexcept
{
    uint h = seed;
    h ^= Vtl15::qHash(key.valueType) + (h << 6) + (h >> 2) + kGoldenRatio;
    h ^= (h >> 2) + uint(key.averaging) + (h << 6) + kGoldenRatio;
    return h;
}

bool ValueTypeOrder::operator()(const Vtl15::Vtl15CmgValueType& a,
                                const Vtl15::Vtl15CmgValueType& b) const
{
    return std::make_tuple(quint8(a.measureType()), quint8(a.channel()), a.value(),
                           a.harmonicOrder())
        < std::make_tuple(quint8(b.measureType()), quint8(b.channel()), b.value(),
                          b.harmonicOrder());
}

bool ValueEntry::operator==(const ValueEntry& other) const
{
    // NaN compares unequal even to itself, and it is an entry's default value. Without the second
    // test a default entry would differ from its own copy, and so would a ValueTypeData that holds
    // one.
    const bool sameValue = value == other.value || (std::isnan(value) && std::isnan(other.value));
    return sameValue && overloaded == other.overloaded;
}

bool ValueTypeData::operator==(const ValueTypeData& other) const
{
    return values == other.values && mainsSystem == other.mainsSystem
        && harmonicReference == other.harmonicReference && absolute == other.absolute
        && reserved == other.reserved;
}

} // namespace Zul
