#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// What the live phasor widgets take from the mains-type code of a measurement point.
namespace LiveMainsSystems {

// Codes 1 to 12 name a mains system; 0 and higher codes name none.
bool isKnownMainsType(uchar mainsType);
// The systems with a neutral conductor (codes 1, 2, 3, 8 and 10): their voltages are named by
// phase (L1, L2, L3); the others by phase pair (L1-2, L2-3, L3-1). False for unknown codes.
bool hasPhaseVoltages(uchar mainsType);

} // namespace LiveMainsSystems

} // namespace Vtl15
