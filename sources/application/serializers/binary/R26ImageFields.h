#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// Single fields of the R26 binary images: floats, float16 x10 values and 16-bit words, least
// significant byte first, appended to an image or read from it at an offset. The readers take
// the bytes at the offset only when the image holds them all.

constexpr int kR26FloatSizeBytes = 4;
constexpr int kR26Float16SizeBytes = 2;
constexpr int kR26WordSizeBytes = 2;
// Float16 values hold ten times the value.
constexpr int kR26Float16Scale = 10;

void appendR26Float(QByteArray& image, float value);
// Rounds halves away from zero; a value whose tenfold has no 16-bit form gives
// Status_ArgumentInvalid and appends nothing.
Status appendR26Float16(QByteArray& image, float value);
void appendR26Word(QByteArray& image, quint16 value);

// Status_SizeInvalid when the image ends before the field; value is then unchanged.
Status readR26Float(const QByteArray& image, int offset, float& value);
Status readR26Float16(const QByteArray& image, int offset, float& value);
Status readR26Word(const QByteArray& image, int offset, quint16& value);

} // namespace Vtl15
