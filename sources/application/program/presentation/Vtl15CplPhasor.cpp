/*
 * Passes the group base the phasor live-mode variant and the function that builds each type's
 * series key; both copy operations go through the base.
 */
#include "Vtl15CplPhasor.h"

namespace Vtl15 {

Vtl15CplPhasor::Vtl15CplPhasor(QObject* parent)
    : Vtl15IplUserGroups(LiveModeVariant_Phasor, &Vtl15CplPhasorUser::valueType, parent)
{
}

Vtl15CplPhasor& Vtl15CplPhasor::operator=(const Vtl15CplPhasor& other)
{
    assignFrom(other);
    return *this;
}

void Vtl15CplPhasor::assignUserSettings(const Vtl15CplPhasor& other)
{
    assignUserFrom(other);
}

} // namespace Vtl15
