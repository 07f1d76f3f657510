#pragma once

#include "Vtl15CsxEventCheckedFourThresholds.h"

namespace Vtl15 {

// Element codec of the voltage event under a tag its owner gives: "checked" and four thresholds of
// the voltage: second lower, lower and upper limit phase to neutral, upper limit N-PE.
class Vtl15CsxEventCheckedVoltage final : public Vtl15CsxEventCheckedFourThresholds
{
public:
    explicit Vtl15CsxEventCheckedVoltage(QDomElement* parent);
};

} // namespace Vtl15
