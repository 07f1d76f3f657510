#pragma once

#include "Vtl15CasR57Oscillogram.h"

namespace Vtl15 {

// The waveform-logging converter of the R43: the R57 conversion unchanged.
class Vtl15CasR43Oscillogram final : public Vtl15CasR57Oscillogram
{
public:
    Vtl15CasR43Oscillogram() = default;
    ~Vtl15CasR43Oscillogram() override = default;
};

} // namespace Vtl15
