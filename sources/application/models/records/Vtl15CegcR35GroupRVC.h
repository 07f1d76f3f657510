#pragma once

#include "Vtl15CegcR35GroupComparator.h"
#include "Vtl15CmsR35GroupRVC.h"

namespace Vtl15 {

// Compares the rapid-voltage-change group.
class Vtl15CegcR35GroupRVC final
    : public Vtl15CegcR35GroupComparator<Vtl15CmsR35GroupRVC, Vtl15CegcR35GroupRVC>
{
};

} // namespace Vtl15
