#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

// Index of the per-wire records (live data, user settings, settings sections) of a wire flag:
// L1 0, L2 1, L3 2, N 3. Walked in ascending key order, the table lists the four wires L1, L2, L3,
// N. A flag it does not hold has no records of its own; callers use the first ones (index 0).
const Vtl15CmgMap<Wire, int>& wireIndexMap();

// The index of a wire in wireIndexMap, or fallback for a flag the table does not hold.
int wireIndex(Wire wire, int fallback = 0);

// True for the four flags that wireIndexMap holds.
bool isIndexedWire(Wire wire);

// The conductor flags L1, L2, L3, N and PE set in a mask, in this order; DC and AC are not
// conductors and are never returned.
QList<Wire> wiresInMask(Wires mask);

} // namespace Vtl15
