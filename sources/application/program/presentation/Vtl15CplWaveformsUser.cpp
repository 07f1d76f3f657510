/*
 * Forwards construction and assignment of one wire's waveform settings to the curves-user base,
 * which does all the copying.
 */
#include "Vtl15CplWaveformsUser.h"

namespace Vtl15 {

Vtl15CplWaveformsUser::Vtl15CplWaveformsUser(QObject* parent)
    : Vtl15CplCurvesUser(parent)
{
}

Vtl15CplWaveformsUser::Vtl15CplWaveformsUser(const Vtl15CplWaveformsUser& other)
    : Vtl15CplCurvesUser(other)
{
}

Vtl15CplWaveformsUser& Vtl15CplWaveformsUser::operator=(const Vtl15CplWaveformsUser& other)
{
    Vtl15CplCurvesUser::operator=(other);
    return *this;
}

} // namespace Vtl15
