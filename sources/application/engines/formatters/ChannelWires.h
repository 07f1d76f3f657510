#pragma once

#include "Vtl15MeasureChannel.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Relations between the measurement channels and the wires they are measured on. The tables are
// built once by static initialisers and only read afterwards, so the functions are safe from any
// thread.

// The channel of a quantity measured on one wire: the phase-to-neutral voltage channels for the
// voltage quantities (measure types 0, 15 and 29), the current channels for the current-based ones
// (1, 16, 18, 19 and 30). Any other measure type writes the warning "invalid measure type:" and
// gives MeasureChannel_Unknown; so does a wire without a channel (a combination, PE, DC, AC).
MeasureChannel channelFor(quint8 measureType, Wire wire);

// The wire a channel belongs to (its first wire for the phase-to-phase and phase-to-PE channels,
// N for N-PE, N and Total); Wire_None for channels without a wire.
Wire wireOf(quint8 channel);

// True for the voltage channels 0 to 6 (L1N ... L3L1).
bool isVoltageChannel(quint8 channel);

} // namespace Vtl15
