#pragma once

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;
class Vtl15CpsEventOverridable;

// Moves the event switches and thresholds between the event section of a measurement point and
// the groups, thresholds and value ranges of an R26 point record. Stateless; made on the stack.
class Vtl15CasR26Event
{
public:
    Vtl15CasR26Event() = default;
    virtual ~Vtl15CasR26Event() = default;

    // Runs after the general converter: the record's passive power method decides whether the
    // Q and D ranges come from the Budeanu or the IEEE 1459 measures. Harmonic thresholds go
    // through the display unit the section has chosen; a unit choice the measure does not offer
    // is logged ("Invalid index") and the record's thresholds of that measure are kept.
    void write(Vtl15CmsR26MeasurementPoint& record, const Vtl15CpsEventOverridable& section) const;
    // With EN 50160 on only the voltage event is read, from the record's EN 50160 limits. A
    // harmonic threshold list that is not complete, or a unit choice the measure does not offer,
    // is logged and that measure's thresholds are left as they were.
    void read(Vtl15CpsEventOverridable& section, const Vtl15CmsR26MeasurementPoint& record) const;
};

} // namespace Vtl15
