#pragma once

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CpsOscillogramOverridable;

// Moves the waveform logging of voltage and current to and from the two oscillogram flags of the
// voltage and current groups of an R26 point record (source 0 with the averages, 1 with events).
class Vtl15CasR26Oscillogram
{
public:
    virtual ~Vtl15CasR26Oscillogram() = default;

    virtual void write(Vtl15CmsR26MeasurementPoint& record,
                       const Vtl15CpsOscillogramOverridable& section) const;
    virtual void read(Vtl15CpsOscillogramOverridable& section,
                      const Vtl15CmsR26MeasurementPoint& record) const;
};

} // namespace Vtl15
