#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15ImimMeasurerSchema;

// The recording data a measurement point produces per second, in bytes, which the sessions of
// both families give as their memory estimate: one aggregate record of the point's schema, plus
// for voltage and for current, when their periodic waveform logging is on, waveformRecordSize
// bytes for each logged channel of that kind (phases, with NPE respectively N when the point
// measures it), all divided in seconds by the point's averaging period of the schema's record
// kind (the user's averaging for kind 0, the norm's for the norm records), at the point's nominal
// frequency. The half-period values are stored in 200 ms records, so half period counts 200 ms.
// A period without a length ("all", "not set" or a code the readers do not accept) gives 0
// instead of a division by zero.
double estimateRecordingMemory(const Vtl15ImimMeasurerSchema& schema, int waveformRecordSize,
                               const Vtl15CpsMeasurementPoint& point);

// The waveform record size of the sessions by nominal-frequency code: 614 for 0, 512 for 1, 0
// for every other code.
int waveformRecordSizeOf(quint8 nominalFrequencyCode);

} // namespace Vtl15
