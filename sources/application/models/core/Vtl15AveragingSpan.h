#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Length of one averaging period. frequencyCode is the nominal-frequency code of the analyzer
// settings (0 50 Hz, 1 60 Hz, 2 DC); it matters only for the half-period and period codes.
// Averaging_All gives 0 (the whole recording). A code without a period (0, 19, 255, above 21)
// writes "Invalid averaging" and also gives 0, so callers need one check for "no fixed length".
Vtl15CmtDateTimeSpan averagingSpan(quint8 frequencyCode, Averaging averaging);

} // namespace Vtl15
