#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15IpsAggregate;

// Moves the recorded statistics (minimum, maximum, average, instantaneous value of every
// quantity) between the aggregation section of a measurement point and the measurement groups of
// the R35 point record that the R18 analyzer keeps. The R18 records no control signals, no
// temperature and no DC phase-to-phase voltage, and the phase-to-phase voltage with its average
// only. Stateless; made on the stack where it is used.
//
// Both directions take the record non-const because its group list is reached through the
// record's virtual accessors; read changes nothing in it. A missing group is skipped (a missing
// list group is logged "invalid type"); nothing ends a conversion early, so neither direction
// reports a status.
class Vtl15CasR18Aggregate
{
public:
    Vtl15CasR18Aggregate() = default;
    virtual ~Vtl15CasR18Aggregate() = default;

    // Runs after the general converter, whose passive power method decides where groups 6 and 8
    // come from.
    void write(OqtMeterRecordingConfiguration& record, const Vtl15IpsAggregate& section) const;
    // The section's stored choices, through its setChecked (statistics it cannot offer stay off).
    void read(Vtl15IpsAggregate& section, OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
