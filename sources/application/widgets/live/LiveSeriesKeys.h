#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// The series keys the live bar views hand their graphs. An ordinary series is the average value
// (130) of a measure type on the channel of the wire, with the flag byte set on the N current
// while the current point calculates it; the voltage-limits series is value 251 of the voltage
// harmonics in unit 1; an extra strip entry is the instantaneous value (131) on any channel.

constexpr qint32 kVoltageLimitsValue = 251;

// The unit code of a series: with the percent unit, 1 relative to the fundamental (reference 0)
// and 2 relative to the RMS value (reference 1); 0 for absolute values and for measure types
// other than the two percent-capable ones given.
qint32 liveSeriesUnit(int measureType, int voltageType, int currentType, int unit, int reference);

// measureType on the wire's channel.
Vtl15CmgValueTypeWithUnit liveSeriesKey(quint8 measureType, Wire wire, qint32 unit);
Vtl15CmgValueTypeWithUnit liveVoltageLimitsKey(Wire wire);
Vtl15CmgValueTypeWithUnit liveAdditionalButtonKey(quint8 measureType);

// The current point of the analyzer's settings calculates the N current.
bool isLiveNCurrentCalculated();

// Two key lists differ in length, or in an element's value type, averaging, unit or flag byte.
bool liveSeriesDiffer(const QList<Vtl15CmgValueTypeWithUnit>& a,
                      const QList<Vtl15CmgValueTypeWithUnit>& b);

} // namespace Vtl15
