#pragma once

#include "Vtl15CasR57Event.h"

namespace Vtl15 {

// The event converter of the HQZ-R57: the R57 conversion unchanged.
class Vtl15CasHQZR57Event final : public Vtl15CasR57Event
{
public:
    Vtl15CasHQZR57Event() = default;
    ~Vtl15CasHQZR57Event() override = default;
};

} // namespace Vtl15
