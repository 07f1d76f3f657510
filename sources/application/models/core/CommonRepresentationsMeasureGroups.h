#pragma once

#include <set>

namespace CommonRepresentations {

// Groups of measure-type bytes (Vtl15::MeasureType and the bytes without a name).

// The quantities that need current clamps (70 codes).
bool isCurrentMeasureType(unsigned char measureType);

// The quantities measured between two wires in a three-wire system (27 codes).
bool isVoltageMeasureType(unsigned char measureType);

// The unbalance quantities, which belong to no single wire: 25, 26, 248 and 252.
bool isUnbalanceMeasureType(unsigned char measureType);

// A copy of the current group.
std::set<unsigned char> currentMeasureTypes();

} // namespace CommonRepresentations
