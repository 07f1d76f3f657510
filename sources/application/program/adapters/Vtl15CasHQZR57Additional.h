#pragma once

#include "Vtl15CasR57Additional.h"

namespace Vtl15 {

// The additional-options converter of the HQZ-R57: the R57 conversion (the R35 one, then the
// transients sampling frequency and detection method of group 37).
class Vtl15CasHQZR57Additional final : public Vtl15CasR57Additional
{
public:
    Vtl15CasHQZR57Additional() = default;
    ~Vtl15CasHQZR57Additional() override = default;
};

} // namespace Vtl15
