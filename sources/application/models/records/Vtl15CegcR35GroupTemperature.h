#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupTemperature.h"

namespace Vtl15 {

// Compares the temperature group.
class Vtl15CegcR35GroupTemperature final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupTemperature, Vtl15CegcR35GroupTemperature>
{
};

} // namespace Vtl15
