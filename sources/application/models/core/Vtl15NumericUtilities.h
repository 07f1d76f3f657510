#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

constexpr double pi = 3.141592653589793;

// The no-value markers: the quiet NaN with every bit set but the sign bit (0x7FFFFFFF for floats,
// 0x7FFFFFFFFFFFFFFF for doubles). They are built from constant bit patterns on every call, so they
// are valid during static initialisation too. Every NaN counts as no value in the tests below.
float invalidFloat();
double invalidDouble();
bool isInvalidFloat(float value);
bool isInvalidDouble(double value);

// Plus or minus infinity, tested on the bit pattern (exponent all ones, mantissa zero).
bool isInfinite(float value);
bool isInfinite(double value);
bool isNotInfinite(float value);
bool isNotInfinite(double value);

// The smaller (larger) of two values, where a NaN loses to the other operand; on equal values the
// second operand is returned. The result refers to one of the arguments.
const float& minIgnoringNaN(const float& first, const float& second);
const float& maxIgnoringNaN(const float& first, const float& second);

// The nearest integer, halves rounded away from zero for both signs. NaN stays NaN.
double roundHalfAway(double value);
float roundHalfAway(float value);

// roundHalfAway(value * scale) / scale: a scale of 10000 rounds to four decimals. The value is
// returned unchanged when the scale is 0 or the value is NaN.
double roundToStep(double value, double scale);
// roundToStep of count values, each stored as a float into out: a plot's row at once, so that
// the rounding of one value need not wait for the one before.
void roundToStepAsFloats(const double* values, int count, double scale, float* out);

// The number of set bits.
int bitCount(quint32 value);

// The position of the highest set bit (floor of log2); 0 for the values 0 and 1.
int highestBitIndex(quint64 value);

// The C library power function.
double power(double base, double exponent);

} // namespace Vtl15
