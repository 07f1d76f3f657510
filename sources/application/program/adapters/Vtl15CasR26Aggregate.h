#pragma once

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15IpsAggregate;

// Moves the aggregation section of a measurement point (minimum, maximum, average and
// instantaneous value per measure) to and from the recording groups of an R26 point record.
// Stateless; made on the stack where it is used.
class Vtl15CasR26Aggregate
{
public:
    Vtl15CasR26Aggregate() = default;
    virtual ~Vtl15CasR26Aggregate() = default;

    // Runs after the general converter: the record's passive power method decides whether the
    // Q and D groups come from the Budeanu or the IEEE 1459 measures.
    void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15IpsAggregate& section) const;
    // A group read into several measures sets them all alike.
    void read(Vtl15IpsAggregate& section, const Vtl15CmsR26MeasurementPoint& record) const;
};

} // namespace Vtl15
