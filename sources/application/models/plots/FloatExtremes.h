#pragma once

#include <cmath>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace Vtl15 {

// The lowest and highest of count values (+infinity and -infinity without any), NaN passed over,
// and whether one of them was NaN. Where the processor has SSE and there are at least eight
// values, four lanes take the extremes side by side, so that neither waits for a comparison of
// the one before; which of two equal values (0 and -0) a lane keeps is left open, so a caller
// that cares looks up the first value equal to an extreme. Without detectNaN, sawNaN stays false
// and the walk does no NaN test of its own.
template <bool detectNaN>
struct FloatExtremes
{
    float lowest = INFINITY;
    float highest = -INFINITY;
    bool sawNaN = false;

    FloatExtremes(const float* values, int count)
    {
        int i = 0;
#if defined(__SSE2__)
        if (count >= 8) {
            // minps and maxps answer their second operand when the first is NaN.
            __m128 lows = _mm_set1_ps(INFINITY);
            __m128 highs = _mm_set1_ps(-INFINITY);
            __m128 nan = _mm_setzero_ps();
            for (; i + 4 <= count; i += 4) {
                const __m128 v = _mm_loadu_ps(values + i);
                if (detectNaN)
                    nan = _mm_or_ps(nan, _mm_cmpunord_ps(v, v));
                lows = _mm_min_ps(v, lows);
                highs = _mm_max_ps(v, highs);
            }
            sawNaN = detectNaN && _mm_movemask_ps(nan) != 0;
            float laneLows[4];
            float laneHighs[4];
            _mm_storeu_ps(laneLows, lows);
            _mm_storeu_ps(laneHighs, highs);
            for (int k = 0; k < 4; ++k) {
                lowest = laneLows[k] < lowest ? laneLows[k] : lowest;
                highest = laneHighs[k] > highest ? laneHighs[k] : highest;
            }
        }
#endif
        for (; i < count; ++i) {
            const float v = values[i];
            if (detectNaN && std::isnan(v))
                sawNaN = true;
            lowest = v < lowest ? v : lowest;
            highest = v > highest ? v : highest;
        }
    }
};

} // namespace Vtl15
