#pragma once

#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Reports {

// The measure channels of a mains type, in ascending order: the phase voltages (L1N, L2N, L3N
// for the systems with a neutral conductor, L1L2, L2L3, L3L1 for the others) or the phase
// currents (L1, L2, L3), as many as the system has phases; the neutral adds NPE (3) or N (10),
// the total adds 14. Mains types 0, 13 and 17 upwards have no phase channels.
QList<quint8> mainsChannels(quint8 mainsType, bool withNeutral, bool withTotal, bool voltage);

// The phase of a measure channel: L1 for 0, 4, 7; L2 for 1, 5, 8; L3 for 2, 6, 9; none else.
Vtl15::Wire channelWire(quint8 channel);

// The phase bits of a measure channel (1 L1, 2 L2, 4 L3; 0 for NPE, N and the totals).
qint32 channelPhases(quint8 channel);

} // namespace Reports
