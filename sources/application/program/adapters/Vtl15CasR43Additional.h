#pragma once

#include "Vtl15CasR57Additional.h"

namespace Vtl15 {

// The additional-options converter of the R43: the R57 conversion (the R35 one, then the
// transients sampling frequency and detection method of group 37).
class Vtl15CasR43Additional final : public Vtl15CasR57Additional
{
public:
    Vtl15CasR43Additional() = default;
    ~Vtl15CasR43Additional() override = default;
};

} // namespace Vtl15
