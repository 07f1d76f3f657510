#include "Vtl15NumericUtilities.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vtl15 {
namespace {

constexpr std::uint32_t kInvalidFloatBits = 0x7FFFFFFFu;
constexpr std::uint64_t kInvalidDoubleBits = 0x7FFFFFFFFFFFFFFFull;
constexpr std::uint32_t kFloatMagnitudeMask = 0x7FFFFFFFu;
constexpr std::uint32_t kFloatInfinityBits = 0x7F800000u;
constexpr std::uint64_t kDoubleMagnitudeMask = 0x7FFFFFFFFFFFFFFFull;
constexpr std::uint64_t kDoubleInfinityBits = 0x7FF0000000000000ull;

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// std::ceil of a magnitude (not negative) without the library call: below 2^23 (float) or 2^52
// (double) the conversion to an integer truncates exactly; every larger value, infinity and NaN
// is its own ceiling. Plots round every value they read through here.
template <typename T>
T ceilOfMagnitude(T magnitude)
{
    constexpr T kWholeFrom = std::is_same<T, float>::value ? T(8388608.0) : T(4503599627370496.0);
    if (!(magnitude < kWholeFrom))
        return magnitude;
    const T truncated = T(std::int64_t(magnitude));
    return truncated + T(truncated < magnitude);
}

template <typename T>
T roundHalfAwayOf(T value)
{
    const T magnitude = std::fabs(value);
    // Whether the ceiling lies more than a half above picks the step from a table: a comparison
    // the compiler would branch on follows no pattern a branch predictor could learn. The
    // magnitude is compared with the ceiling less a half, which is exact: the difference of
    // ceiling and magnitude is not, and rounds to a half just below one half (0.49999999999999994
    // would give 1).
    static constexpr T kSteps[2] = {T(0), T(1)};
    const T ceiling = ceilOfMagnitude(magnitude);
    const T rounded = ceiling - kSteps[magnitude < ceiling - T(0.5)];
    return std::copysign(rounded, value);
}

} // namespace

float invalidFloat()
{
    float value = 0;
    std::memcpy(&value, &kInvalidFloatBits, sizeof value);
    return value;
}

double invalidDouble()
{
    double value = 0;
    std::memcpy(&value, &kInvalidDoubleBits, sizeof value);
    return value;
}

bool isInvalidFloat(float value)
{
    return std::isnan(value);
}

bool isInvalidDouble(double value)
{
    return std::isnan(value);
}

bool isInfinite(float value)
{
    return (bitsOf(value) & kFloatMagnitudeMask) == kFloatInfinityBits;
}

bool isInfinite(double value)
{
    return (bitsOf(value) & kDoubleMagnitudeMask) == kDoubleInfinityBits;
}

bool isNotInfinite(float value)
{
    return !isInfinite(value);
}

bool isNotInfinite(double value)
{
    return !isInfinite(value);
}

const float& minIgnoringNaN(const float& first, const float& second)
{
    if (std::isnan(first))
        return second;
    if (std::isnan(second))
        return first;
    return first < second ? first : second;
}

const float& maxIgnoringNaN(const float& first, const float& second)
{
    if (std::isnan(first))
        return second;
    if (std::isnan(second))
        return first;
    return first > second ? first : second;
}

double roundHalfAway(double value)
{
    return roundHalfAwayOf(value);
}

float roundHalfAway(float value)
{
    return roundHalfAwayOf(value);
}

double roundToStep(double value, double scale)
{
    if (scale == 0 || std::isnan(value))
        return value;
    return roundHalfAwayOf(value * scale) / scale;
}

void roundToStepAsFloats(const double* values, int count, double scale, float* out)
{
    if (scale == 0) {
        for (int i = 0; i < count; ++i)
            out[i] = float(values[i]);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Two values at a time, with the same steps as roundHalfAwayOf: the ceiling of the
    // magnitude, one less where the magnitude lies below the ceiling less a half. Adding and taking away 2^52
    // rounds a magnitude below it to a nearest integer, one up from there where that is below the
    // magnitude gives the ceiling; every larger magnitude, infinity and NaN is its own ceiling.
    // NaN is passed on as read.
    const __m128d whole = _mm_set1_pd(4503599627370496.0);
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d scales = _mm_set1_pd(scale);
    for (; i + 2 <= count; i += 2) {
        const __m128d value = _mm_loadu_pd(values + i);
        const __m128d scaled = _mm_mul_pd(value, scales);
        const __m128d magnitude = _mm_andnot_pd(sign, scaled);
        const __m128d nearest = _mm_sub_pd(_mm_add_pd(magnitude, whole), whole);
        const __m128d small = _mm_cmplt_pd(magnitude, whole);
        const __m128d ceiling = _mm_or_pd(
            _mm_and_pd(small,
                       _mm_add_pd(nearest, _mm_and_pd(_mm_cmplt_pd(nearest, magnitude), one))),
            _mm_andnot_pd(small, magnitude));
        const __m128d rounded = _mm_sub_pd(
            ceiling, _mm_and_pd(_mm_cmplt_pd(magnitude, _mm_sub_pd(ceiling, half)), one));
        const __m128d withSign = _mm_or_pd(rounded, _mm_and_pd(sign, scaled));
        const __m128d stepped = _mm_div_pd(withSign, scales);
        const __m128d nan = _mm_cmpunord_pd(value, value);
        const __m128d result = _mm_or_pd(_mm_and_pd(nan, value), _mm_andnot_pd(nan, stepped));
        _mm_storel_pi(reinterpret_cast<__m64*>(out + i), _mm_cvtpd_ps(result));
    }
#endif
    for (; i < count; ++i) {
        const double value = values[i];
        out[i] = float(std::isnan(value) ? value : roundHalfAwayOf(value * scale) / scale);
    }
}

int bitCount(quint32 value)
{
    int count = 0;
    for (; value != 0; value &= value - 1)
        ++count;
    return count;
}

int highestBitIndex(quint64 value)
{
    int index = 0;
    while (value > 1) {
        value >>= 1;
        ++index;
    }
    return index;
}

double power(double base, double exponent)
{
    return std::pow(base, exponent);
}

} // namespace Vtl15
