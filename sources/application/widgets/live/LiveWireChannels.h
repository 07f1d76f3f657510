#pragma once

#include "Vtl15MeasureChannel.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CpsGeneral;

// The channels the current measurement point of the analyzer's settings can show on the live
// tabs for a mask of wires: the phase voltages of its mains type (phase-to-neutral or
// phase-to-phase) when every phase wire of that mains is in the mask, the phase currents too when
// its clamps measure currents, then N-PE and N when N is in the mask and the point measures them.
// Voltages come before currents. A mains code outside 1 to 12 is logged ("invalid mains:") and
// gives only the N channels.
QList<MeasureChannel> channelsForWires(Wires wires);
QList<MeasureChannel> channelsForWires(Wires wires, const Vtl15CpsGeneral& point);

// The wires the channels are measured on, for the wire selector of the live tabs.
Wires wiresOfChannels(const QList<MeasureChannel>& channels);

} // namespace Vtl15
