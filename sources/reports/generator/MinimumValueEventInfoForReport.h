#pragma once

#include "EventInfoForReport.h"

namespace Reports {

// The event accumulator that keeps the lowest value given (dips keep their deepest value,
// swells their highest); a NaN never replaces a number.
class MinimumValueEventInfoForReport final : public EventInfoForReport
{
public:
    void setValue(float value) override;
};

} // namespace Reports
