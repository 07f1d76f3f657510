#pragma once

#include "Vtl15CasR57Periods.h"

namespace Vtl15 {

// The recording-periods converter of the R43: the R57 (that is, the R35) conversion unchanged.
class Vtl15CasR43Periods final : public Vtl15CasR57Periods
{
public:
    Vtl15CasR43Periods() = default;
    ~Vtl15CasR43Periods() override = default;
};

} // namespace Vtl15
