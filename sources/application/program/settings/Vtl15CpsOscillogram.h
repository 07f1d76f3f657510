#pragma once

#include "Vtl15CpsOscillogramOverridable.h"

namespace Vtl15 {

// The waveform logging section a measurement point holds.
class Vtl15CpsOscillogram final : public Vtl15CpsOscillogramOverridable
{
    Q_OBJECT

public:
    using Vtl15CpsOscillogramOverridable::Vtl15CpsOscillogramOverridable;
    using Vtl15CpsOscillogramOverridable::operator=;
};

} // namespace Vtl15
