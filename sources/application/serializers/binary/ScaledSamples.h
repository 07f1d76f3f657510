#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The integer of a scaled sample: value / scale in single precision, rounded to the nearest
// integer with halves away from zero, as a signed 16-bit number. A quotient outside -32768..32767
// (a NaN, an infinity, a zero scale among them) becomes -32768, the analyzers' overflow value.
qint16 scaledSample(float value, float scale);

// output becomes every value as the scaled sample in itemBytes bytes (1 or 2, little-endian; the
// 1-byte form keeps the low bits), in order.
Status writeScaledSamples(const QVector<float>& values, float scale, int itemBytes,
                          QByteArray& output);
// Every value becomes its signed itemBytes-byte integer times scale. The vector keeps its
// length: exactly itemBytes bytes per value, else Status_SizeInvalid and values is unchanged.
Status readScaledSamples(const QByteArray& input, float scale, int itemBytes,
                         QVector<float>& values);

} // namespace Vtl15
