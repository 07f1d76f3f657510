#pragma once

#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

namespace Vtl15 {

class Vtl15CpsGeneral;

// Which statistics of a quantity a measurement point records, as the converters and screens ask
// it. Sources are the statistic codes 128 minimum, 129 maximum, 130 average, 131 instantaneous;
// kinds are the averaging kinds 0 main, 1 norm, 2 additional.
class Vtl15IpsAggregate
{
public:
    virtual ~Vtl15IpsAggregate() = default;

    virtual bool isAvailable(MeasureType measure, MeasureChannel channel, int source,
                             int kind) const = 0;
    virtual bool isChecked(MeasureType measure, MeasureChannel channel, int source,
                           int kind) const = 0;
    virtual bool isCheckedForSource(MeasureType measure, int source) const = 0;
    virtual void setChecked(MeasureType measure, int source, bool checked) = 0;
    virtual void setCheckedAllSources(MeasureType measure, bool checked) = 0;
    // Stores the choice whatever the measure's availability now (what an analyzer or a file
    // holds is kept for a later change of the settings that offers the measure).
    virtual void setStoredChecked(MeasureType measure, int source, bool checked) = 0;
    virtual const Vtl15CpsGeneral* general() const = 0;
    virtual bool isForced(MeasureType measure, MeasureChannel channel, int source) const = 0;
    virtual bool isForcedForAdditional(MeasureType measure, MeasureChannel channel,
                                       int source) const = 0;
    virtual bool isForcedForNorm(MeasureType measure, MeasureChannel channel, int source) const = 0;
};

} // namespace Vtl15
