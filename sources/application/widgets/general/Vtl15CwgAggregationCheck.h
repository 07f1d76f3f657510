#pragma once

#include "Vtl15CwgAggregationCheckPrivate.h"

namespace Vtl15 {

class Vtl15CpsAggregateOverridable;

// The aggregation check of one parameter row of the recording configuration, bound to the
// aggregation section of a measurement point: load shows what the analyzer offers, what the norm
// forces and what is stored; store writes the boxes back. No meta-object of its own. GUI thread.
class Vtl15CwgAggregationCheck : public Vtl15CwgAggregationCheckPrivate
{
public:
    explicit Vtl15CwgAggregationCheck(QWidget* parent = nullptr);
    ~Vtl15CwgAggregationCheck() override = default;

    // Reads availability, forcing and the stored choice of the four aggregates of the measure;
    // "All" is enabled only when all four are available. The section is not changed.
    void load(const Vtl15CpsAggregateOverridable& section, quint8 measure);
    // Writes each aggregate box into the section: minimum, average, maximum, instantaneous (the
    // section ignores unavailable and forced aggregates).
    void store(Vtl15CpsAggregateOverridable& section, quint8 measure) const;
};

} // namespace Vtl15
