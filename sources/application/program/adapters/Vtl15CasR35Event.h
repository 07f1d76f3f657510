#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsEventOverridable;

// Moves the event switches and thresholds between the event section of a measurement point and
// the measurement groups of an R35-family point record. Stateless; made on the stack where it is
// used; the adapters of the other R35-family models derive from it.
//
// Both directions take the record non-const because its group list is reached through the
// record's virtual accessors (records of other models may hold other lists); read changes nothing
// in it. A group that is missing or of another class than its quantity needs is logged
// ("null pointer"). Most such groups are skipped and the conversion goes on; without the voltage
// or current group, the frequency group (writing), an enabled control-signal group or the RVC
// group the conversion stops there and the result is Status_NotFound: the groups (or section
// values) after it are left as they were. Status_Ok means every step was carried out.
class Vtl15CasR35Event
{
public:
    Vtl15CasR35Event() = default;
    virtual ~Vtl15CasR35Event() = default;

    // Register events, threshold kinds and thresholds of the groups. Runs after the general
    // converter, whose passive power method decides where groups 6 and 8 come from.
    virtual Status write(OqtMeterRecordingConfiguration& record,
                         const Vtl15CpsEventOverridable& section) const;
    // The section's event switches and thresholds; harmonic thresholds through the display unit
    // the record's threshold kind selects.
    virtual Status read(Vtl15CpsEventOverridable& section,
                        OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
