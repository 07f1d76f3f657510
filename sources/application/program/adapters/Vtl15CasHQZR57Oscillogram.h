#pragma once

#include "Vtl15CasR57Oscillogram.h"

namespace Vtl15 {

// The waveform-logging converter of the HQZ-R57: the R57 conversion unchanged.
class Vtl15CasHQZR57Oscillogram final : public Vtl15CasR57Oscillogram
{
public:
    Vtl15CasHQZR57Oscillogram() = default;
    ~Vtl15CasHQZR57Oscillogram() override = default;
};

} // namespace Vtl15
