#pragma once

#include "Vtl15CsxEventCheckedFourThresholds.h"

namespace Vtl15 {

// Element codec of the current event under a tag its owner gives: "checked" and four thresholds of
// the current: lower and upper limit of the phases, then of N.
class Vtl15CsxEventCheckedCurrent final : public Vtl15CsxEventCheckedFourThresholds
{
public:
    explicit Vtl15CsxEventCheckedCurrent(QDomElement* parent);
};

} // namespace Vtl15
