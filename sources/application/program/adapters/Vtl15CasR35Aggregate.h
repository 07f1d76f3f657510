#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15IpsAggregate;

// Moves the recorded statistics (minimum, maximum, average, instantaneous value of every
// quantity) between the aggregation section of a measurement point and the measurement groups of
// an R35-family point record. Stateless; made on the stack where it is used.
//
// Both directions take the record non-const because its group list is reached through the
// record's virtual accessors (records of other models may hold other lists); read changes nothing
// in it. A missing group is logged ("invalid type") and skipped, a missing control-signal group
// silently; nothing ends a conversion early, so neither direction reports a status.
class Vtl15CasR35Aggregate
{
public:
    Vtl15CasR35Aggregate() = default;
    virtual ~Vtl15CasR35Aggregate() = default;

    // The four register flags of each group, and the phase-to-phase flags of the record. Runs
    // after the general converter, whose passive power method decides where groups 6 and 8 come
    // from.
    virtual void write(OqtMeterRecordingConfiguration& record,
                       const Vtl15IpsAggregate& section) const;
    // The section's stored choices, through its setChecked (statistics it cannot offer stay off).
    virtual void read(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
