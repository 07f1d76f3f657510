/*
 * Gives the base the number of lists and single values that harmonics need. The copy constructor
 * first builds an object of that size under the same parent, then assigns the values.
 */
#include "Vtl15CplHarmonicsData.h"

namespace Vtl15 {

Vtl15CplHarmonicsData::Vtl15CplHarmonicsData(QObject* parent)
    : Vtl15CplOrdersData(ListCount, ValueCount, parent)
{
}

Vtl15CplHarmonicsData::Vtl15CplHarmonicsData(const Vtl15CplHarmonicsData& other)
    : Vtl15CplHarmonicsData(other.parent())
{
    *this = other;
}

Vtl15CplHarmonicsData& Vtl15CplHarmonicsData::operator=(const Vtl15CplHarmonicsData& other)
{
    assignValuesFrom(other);
    return *this;
}

} // namespace Vtl15
