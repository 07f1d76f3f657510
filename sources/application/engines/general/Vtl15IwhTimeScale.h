#pragma once

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Vtl15 {

// The time axis of a history view: converts between times (nanoseconds) and pixels with a linear
// scale. Pixel of t = (t - offset) × scale, truncated; time of p = p / scale + offset.
class Vtl15IwhTimeScale
{
public:
    virtual ~Vtl15IwhTimeScale() = default;

    // Pixels per nanosecond.
    virtual double scale() const = 0;
    // Time (ns) of pixel 0.
    virtual qint64 offset() const = 0;

    // Saturates at the limits of qint64; NaN gives 0.
    qint64 pixelOf(double timeNs) const
    {
        return truncated((timeNs - static_cast<double>(offset())) * scale());
    }

    // The same for a whole number of nanoseconds, without the rounding of a double time (times
    // of today are rounded to 256 ns as doubles, several pixels at the finest scales).
    qint64 pixelOf(qint64 timeNs) const
    {
        qint64 difference = 0;
        if (__builtin_sub_overflow(timeNs, offset(), &difference)) {
            return timeNs < 0 ? std::numeric_limits<qint64>::min()
                              : std::numeric_limits<qint64>::max();
        }
        return truncated(static_cast<double>(difference) * scale());
    }

    double timeOf(double pixel) const { return pixel / scale() + static_cast<double>(offset()); }

private:
    // 2^63: the first double beyond qint64.
    static constexpr double kPixelLimit = 9223372036854775808.0;

    static qint64 truncated(double pixel)
    {
        if (std::isnan(pixel))
            return 0;
        if (pixel >= kPixelLimit)
            return std::numeric_limits<qint64>::max();
        if (pixel <= -kPixelLimit)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(pixel);
    }
};

} // namespace Vtl15
