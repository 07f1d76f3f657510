#pragma once

#include "Vtl15IcgUsage.h"

namespace Vtl15 {

// The files controller of a task spooler (its files handler seen from the screens).
class Vtl15IcfUsage : public Vtl15IcgUsage
{
public:
    ~Vtl15IcfUsage() override = default;
};

} // namespace Vtl15
