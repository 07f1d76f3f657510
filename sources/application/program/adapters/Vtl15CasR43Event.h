#pragma once

#include "Vtl15CasR57Event.h"

namespace Vtl15 {

// The event converter of the R43: the R57 conversion unchanged.
class Vtl15CasR43Event final : public Vtl15CasR57Event
{
public:
    Vtl15CasR43Event() = default;
    ~Vtl15CasR43Event() override = default;
};

} // namespace Vtl15
