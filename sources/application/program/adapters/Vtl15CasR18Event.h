#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsEventOverridable;

// Moves the event switches and thresholds between the event section of a measurement point and
// the measurement groups of the R35 point record that the R18 analyzer keeps. The R18 has no
// N-PE limit, no control-signal, RVC, wave-shape or phase-jump events and harmonic limits up to
// order 40 only: higher orders go out as 0 and come back as 0. Stateless; made on the stack.
//
// Both directions take the record non-const because its group list is reached through the
// record's virtual accessors; read changes nothing in it. A group that is missing or of another
// class than its quantity needs is logged ("null pointer") and skipped; without the voltage or
// current group (or, writing, the frequency group) the conversion stops there and the result is
// Status_NotFound, the groups (or section values) after it being left as they were.
class Vtl15CasR18Event
{
public:
    Vtl15CasR18Event() = default;
    virtual ~Vtl15CasR18Event() = default;

    // Runs after the general converter, whose passive power method decides where groups 6 and 8
    // come from.
    Status write(OqtMeterRecordingConfiguration& record,
                 const Vtl15CpsEventOverridable& section) const;
    Status read(Vtl15CpsEventOverridable& section, OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
