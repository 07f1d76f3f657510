#pragma once

#include "Vtl15CasR35Periods.h"

namespace Vtl15 {

// The recording-periods converter of the R57 (and of the R43 and the HQZ-R57): the analyzers keep
// their periods as the R35 does, so both directions are the R35 conversion.
class Vtl15CasR57Periods : public Vtl15CasR35Periods
{
public:
    Vtl15CasR57Periods() = default;
    ~Vtl15CasR57Periods() override = default;
};

} // namespace Vtl15
