#pragma once

namespace Vtl15 {

// Points of the spectrum of one mains period.
constexpr int kSpectrumPoints = 256;

// Forward transform of 256 real samples in place (radix-2, decimation in time): on entry real
// holds the samples, on return real and imaginary hold bin k at index k, divided by 128, so that
// a cosine of amplitude A at bin k (0 < k < 128) gives a bin of magnitude A and bin 0 twice the
// mean.
void spectrum256(double* real, double* imaginary);
// The phase of every bin, atan2(imaginary, real), in radians.
void phases256(const double* real, const double* imaginary, double* phases);

} // namespace Vtl15
