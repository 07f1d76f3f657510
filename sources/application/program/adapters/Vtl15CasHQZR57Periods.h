#pragma once

#include "Vtl15CasR57Periods.h"

namespace Vtl15 {

// The recording-periods converter of the HQZ-R57: the R57 (that is, the R35) conversion unchanged.
class Vtl15CasHQZR57Periods final : public Vtl15CasR57Periods
{
public:
    Vtl15CasHQZR57Periods() = default;
    ~Vtl15CasHQZR57Periods() override = default;
};

} // namespace Vtl15
