/*
 * Compares option operations by kind, then by the whole map, so a key holding an invalid value
 * differs from an absent key.
 */
#include "Vtl15ImotAnalyzerSettings.h"

namespace Vtl15 {

bool Vtl15ImotAnalyzerSettings::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotAnalyzerSettings>(*this, other);
}

bool Vtl15ImotAnalyzerSettings::equals(const Vtl15ImotAnalyzerSettings& other) const
{
    return type() == other.type() && m_values == other.m_values;
}

} // namespace Vtl15
