#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupControlSignal.h"

namespace Vtl15 {

// Compares control-signal groups.
class Vtl15CegcR35GroupControlSignal final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupControlSignal,
                                         Vtl15CegcR35GroupControlSignal>
{
};

} // namespace Vtl15
