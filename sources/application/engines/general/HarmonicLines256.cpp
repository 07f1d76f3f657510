/*
 * Turns 256 samples into scaled bins by reordering them and running eight in-place butterfly
 * passes, then reads a phase off each bin.
 */
#include "HarmonicLines256.h"

#include "BitReversal.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 256 / 2: bins then carry amplitudes.
constexpr double kScale = 128.0;

} // namespace

void spectrum256(double* real, double* imaginary)
{
    // Also clears imaginary, so its contents on entry do not matter; the passes below rely on this
    // order.
    bitReversePermuteReal(kSpectrumPoints, real, imaginary);
    for (int h = 1; h < kSpectrumPoints; h <<= 1) {
        const double step = -2.0 * kPi / double(2 * h);
        double angle = 0.0;
        for (int j = 0; j < h; ++j, angle += step) {
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            for (int i = j; i < kSpectrumPoints; i += 2 * h) {
                // Both products are taken before either point is overwritten, since the sums and
                // differences share them.
                const double tr = c * real[i + h] - s * imaginary[i + h];
                const double ti = s * real[i + h] + c * imaginary[i + h];
                real[i + h] = real[i] - tr;
                imaginary[i + h] = imaginary[i] - ti;
                real[i] += tr;
                imaginary[i] += ti;
            }
        }
    }
    for (int k = 0; k < kSpectrumPoints; ++k) {
        real[k] /= kScale;
        imaginary[k] /= kScale;
    }
}

void phases256(const double* real, const double* imaginary, double* phases)
{
    // Results lie within -pi to pi; a bin of 0, 0 gives 0.
    for (int k = 0; k < kSpectrumPoints; ++k)
        phases[k] = std::atan2(imaginary[k], real[k]);
}

} // namespace Vtl15
