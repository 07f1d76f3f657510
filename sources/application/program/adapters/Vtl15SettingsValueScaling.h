#pragma once

#include "Vtl15CpsScaleOption.h"

#include <QtCore/QList>

namespace Vtl15 {

// Threshold values through the display unit chosen from a list of scale options by index, as the
// recording-configuration views offer them. An index outside the list (negative, or not below
// its size; an empty list included) chooses no unit and gives the value unchanged.

// The stored value in the chosen option's unit.
double scaledToOption(const QList<Vtl15CpsScaleOption>& options, int index, double value);
// A value in the chosen option's unit back to the stored unit.
double scaledFromOption(const QList<Vtl15CpsScaleOption>& options, int index, double value);

} // namespace Vtl15
