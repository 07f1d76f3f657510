#pragma once

#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// The answer of "Oo": the voltage and the current scale (4-byte floats), then one block of
// samples per channel asked, voltage channels first, each quantity's wires in the order L1, L2,
// L3, N. A sample is a signed 8-bit or 16-bit little-endian integer x the quantity's scale.
enum class R26SampleWidth {
    Byte,
    Short
};

// 8 + channels x samples per channel x bytes per sample; 0 and Status_ArgumentInvalid (after
// "Value not handled in switch:") for a frame type outside 0-2.
int r26OscillogramAnswerBytes(const Vtl15CmmR26OscillogramValues& record, Status& status);

// Replaces output only on success.
Status writeR26Oscillogram(const Vtl15CmmR26OscillogramValues& record, R26SampleWidth width,
                           QByteArray& output);
// Another length than the record's request fields give: Status_SizeInvalid, nothing changed.
// Wires not delivered keep their samples.
Status readR26Oscillogram(Vtl15CmmR26OscillogramValues& record, R26SampleWidth width,
                          const QByteArray& input);

} // namespace Vtl15
