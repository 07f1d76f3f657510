#pragma once

namespace CommonRepresentations {

// Nominal-voltage code meaning no voltage; every code without an entry is looked up as this one.
constexpr int kNoNominalVoltageCode = 999;

// The nominal voltage of a nominal-voltage code (the phase-to-neutral voltage in whole volts).
// A code without an entry, and 999, give 0. The codes 24, 48 and 72 have no phase-to-phase value.
float nominalVoltagePhaseToNeutral(int code);
float nominalVoltagePhaseToPhase(int code);

} // namespace CommonRepresentations
