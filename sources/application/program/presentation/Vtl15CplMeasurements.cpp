#include "Vtl15CplMeasurements.h"

namespace Vtl15 {

Vtl15CplMeasurements::Vtl15CplMeasurements(QObject* parent)
    : Vtl15IplUserGroups(LiveModeVariant_Measurements, &measurementGroupValueType, parent)
{
}

Vtl15CplMeasurements& Vtl15CplMeasurements::operator=(const Vtl15CplMeasurements& other)
{
    assignFrom(other);
    return *this;
}

void Vtl15CplMeasurements::assignUserSettings(const Vtl15CplMeasurements& other)
{
    assignUserFrom(other);
}

} // namespace Vtl15
