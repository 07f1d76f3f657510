#pragma once

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CmsR26MeasurementPointNumbered;
class Vtl15CpsAdditional;

// Moves the additional section of a measurement point (THD range, start mode, point name,
// hysteresis and point number) to and from an R26 point record. Stateless; made on the stack.
class Vtl15CasR26Additional
{
public:
    Vtl15CasR26Additional() = default;
    virtual ~Vtl15CasR26Additional() = default;

    // The one hysteresis of the section is written as both record hysteresis values.
    void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15CpsAdditional& additional) const;
    // Two different record hysteresis values (or NaN in either) log "invalid hysteresis" and
    // leave the section's hysteresis as it was.
    void read(Vtl15CpsAdditional& additional, const Vtl15CmsR26MeasurementPoint& record) const;
    // read, then the record's point number (1 to 4) without a signal.
    void readNumbered(Vtl15CpsAdditional& additional,
                      const Vtl15CmsR26MeasurementPointNumbered& record) const;
};

} // namespace Vtl15
