#pragma once

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CpsPeriods;

// Moves the four recording periods of a point to and from the registration periods of an R26
// point record, times as they are (no zone offset).
class Vtl15CasR26Periods
{
public:
    virtual ~Vtl15CasR26Periods() = default;

    virtual void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15CpsPeriods& section) const;
    virtual void read(Vtl15CpsPeriods& section, const Vtl15CmsR26MeasurementPoint& record) const;
};

} // namespace Vtl15
