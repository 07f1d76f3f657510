#pragma once

#include "Vtl15Averaging.h"

#include <QtCore/QtGlobal>

namespace CommonRepresentations {

// The averaging codes that frame and file readers and writers accept: 1 to 18, 20, 21 and 255.
bool isAcceptedAveraging(unsigned char code);

// The identity on the accepted averaging codes. Any other byte throws std::out_of_range
// ("map::at"); the frame and aggregate-header readers catch it and fall back or reject the file.
Vtl15::Averaging toAveraging(unsigned char code);
unsigned char fromAveraging(Vtl15::Averaging averaging);

// The length of the period in milliseconds, for comparing periods only: half period and period
// count as 10 and 20 ms whatever the nominal frequency; "all" and "not set" are 0. A code that is
// not accepted throws std::out_of_range ("map::at").
qint64 averagingMilliseconds(Vtl15::Averaging averaging);

// True when the shorter of the two lengths is not 0 and divides the longer without remainder;
// false when either length is 0. A code that is not accepted throws std::out_of_range.
bool isAveragingMultiple(Vtl15::Averaging first, Vtl15::Averaging second);

} // namespace CommonRepresentations
