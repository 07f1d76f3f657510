#pragma once

#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

// What the side panels of the live harmonics and interharmonics tabs share.

// The wires the tabs walk, in their order.
const QList<Wire>& liveTabWires();
// The values behind the reference combo's items (0 the fundamental, 1 the RMS value) and the
// unit combo's items (index 0 "[%]" is 1, index 1 "[V], [A]" is 0).
const QList<int>& liveReferenceValues();
const QList<int>& liveUnitValues();

} // namespace Vtl15
