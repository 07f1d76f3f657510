/*
 * Keeps the available parameters as a sorted list without repeats and derives the norm variants
 * from which parameters are present. Lookups use binary search and equality compares the lists
 * directly, so both depend on setAvailable keeping that order.
 */
#include "NormParametersAvailabilityData.h"

#include <algorithm>

namespace Norms {

bool NormParametersAvailabilityData::isAvailable(NormParameters::Type type) const
{
    return std::binary_search(m_available.cbegin(), m_available.cend(), type);
}

bool NormParametersAvailabilityData::setAvailable(NormParameters::Type type, bool available)
{
    // Refusing unknown values here keeps the list limited to types that have a name.
    if (!NormParameters::isType(type))
        return false;
    // Finds the first entry not below the type, which serves as both the match and the insertion
    // point: with 1 and 4 held, adding 2 inserts before 4 and gives 1, 2, 4.
    const auto position = std::lower_bound(m_available.begin(), m_available.end(), type);
    const bool present = position != m_available.end() && *position == type;
    if (present == available)
        return false;
    if (available)
        m_available.insert(position, type);
    else
        m_available.erase(position);
    return true;
}

QList<NormParameters::Type> NormParametersAvailabilityData::availableTypes() const
{
    return m_available;
}

bool NormParametersAvailabilityData::hasNoSyncFrequency() const
{
    return isAvailable(NormParameters::FrequencyNoSyncWeek)
        && isAvailable(NormParameters::FrequencyNoSyncPartial)
        && !isAvailable(NormParameters::EcuadorianEn50160);
}

bool NormParametersAvailabilityData::isGost() const
{
    return isAvailable(NormParameters::UnbalanceNegativePartial)
        && isAvailable(NormParameters::UnbalanceNegativeWeek)
        && isAvailable(NormParameters::UnbalanceZeroPartial)
        && isAvailable(NormParameters::UnbalanceZeroWeek);
}

bool NormParametersAvailabilityData::isIEEE519() const
{
    return isAvailable(NormParameters::IEEE519);
}

bool NormParametersAvailabilityData::isMicroinstallations() const
{
    return isAvailable(NormParameters::Microinstallations);
}

bool NormParametersAvailabilityData::isNec22087() const
{
    return isAvailable(NormParameters::Nec22087);
}

bool NormParametersAvailabilityData::operator==(const NormParametersAvailabilityData& other) const
{
    return m_available == other.m_available;
}

} // namespace Norms
