#pragma once

#include "Vtl15CwgAggregationCheckAvgMaxPrivate.h"

namespace Vtl15 {

class Vtl15CpsAggregateOverridable;

// The aggregation check of a control signal (average and maximum), bound to the aggregation
// section of a measurement point like Vtl15CwgAggregationCheck. No meta-object of its own. GUI
// thread.
class Vtl15CwgAggregationCheckAvgMax : public Vtl15CwgAggregationCheckAvgMaxPrivate
{
public:
    explicit Vtl15CwgAggregationCheckAvgMax(QWidget* parent = nullptr);
    ~Vtl15CwgAggregationCheckAvgMax() override = default;

    // Reads availability, forcing and the stored choice of average and maximum of the measure;
    // "All" is enabled only when both are available. The section is not changed.
    void load(const Vtl15CpsAggregateOverridable& section, quint8 measure);
    // Writes the average and then the maximum box into the section.
    void store(Vtl15CpsAggregateOverridable& section, quint8 measure) const;
};

} // namespace Vtl15
