/*
 * Moves a reference point from sample to sample for keyboard navigation. Each operation finds a
 * position from the reference x, picks the first or second dot by nearness to the reference value,
 * and clamps the index to the data. The searches run front to back and expect samples in ascending
 * order of start.
 */
#include "SampleNavigation.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace SampleNavigation {

namespace {

double distanceOf(double reference, double value)
{
    // NaN becomes infinity because any comparison with NaN is false, which would make
    // takesSecond() choose the second dot.
    const double distance = std::fabs(reference - value);
    return std::isnan(distance) ? std::numeric_limits<double>::infinity() : distance;
}

bool hasFiniteValue(const Vtl15SmgrPlotSample& sample)
{
    return std::isfinite(sample.first().y) || std::isfinite(sample.second().y);
}

bool holdsX(const Vtl15SmgrPlotSample& sample, qint64 x)
{
    return sample.first().x == x || sample.second().x == x;
}

// The first sample with a finite value whose start is not before x; data.size() when none.
int searchFrom(qint64 x, const Samples& data, StartKey start)
{
    for (int i = 0; i < data.size(); ++i) {
        if (hasFiniteValue(data.at(i)) && start(data.at(i)) >= x)
            return i;
    }
    return data.size();
}

int clamped(int index, const Samples& data)
{
    // The data must not be empty, or the upper bound would be -1; the callers return before that.
    return qBound(0, index, data.size() - 1);
}

} // namespace

qint64 lineStart(const Vtl15SmgrPlotSample& sample)
{
    // A time of 20 with a span of 8 starts at 12; a time of 5 with the same span starts at 0, not
    // -3.
    return sample.time() < sample.span() ? 0 : sample.time() - sample.span();
}

bool takesSecond(const Vtl15SmgrPlotSample& sample, double referenceValue)
{
    const double dA = distanceOf(referenceValue, sample.first().y);
    const double dB = distanceOf(referenceValue, sample.second().y);
    // For a reference of 10, dots at 8 and 11 give the second, while 8 and 12 tie and give the
    // first. Two missing values tie at infinity and also give the first.
    return !(dB >= dA);
}

Vtl15SmgrDot chosenDot(const Vtl15SmgrPlotSample& sample, bool second)
{
    return second ? sample.second() : sample.first();
}

bool stepPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
               StartKey start)
{
    if (data.isEmpty())
        return false;
    int s = 0;
    // With starts 0, 10 and 20, a reference of 15 stops at index 2 and takes sample 1. A reference
    // of exactly 10 stops at 1 and takes sample 0. Samples without a finite value count here,
    // unlike in searchFrom().
    while (s < data.size() && start(data.at(s)) < reference.x)
        ++s;
    // The search stops at the sample after the one whose unit holds the reference.
    const int taken = s == data.size() ? data.size() - 1 : qMax(0, s - 1);
    const bool second = takesSecond(data.at(qMin(s, data.size() - 1)), reference.y);
    out = chosenDot(data.at(taken), second);
    return true;
}

bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
               StartKey start, bool moveFromFirst)
{
    if (data.isEmpty())
        return false;
    const int s = searchFrom(reference.x, data, start);
    // The distances are measured on the last sample the search looked at.
    const bool second = takesSecond(data.at(clamped(s, data)), reference.y);
    int i = clamped(s, data);
    // Passes samples that have a dot at the reference x, since landing on one would leave the
    // position unchanged. With starts 0, 10 and 20 and a dot at 10 in sample 1, a reference of 10
    // stops at 1 and moves on to 2. Past the end, the clamp below returns to the last sample.
    while ((moveFromFirst || i > 0) && i < data.size() && holdsX(data.at(i), reference.x))
        ++i;
    out = chosenDot(data.at(clamped(i, data)), second);
    return true;
}

bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data,
                   StartKey start)
{
    if (data.isEmpty())
        return false;
    const int s = searchFrom(reference.x, data, start);
    const bool found = s < data.size();
    const bool second = takesSecond(data.at(clamped(s, data)), reference.y);
    // The search stops one sample after the one that holds the reference.
    int i = qMax(0, found ? s - 2 : data.size() - 1);
    // With starts 0, 10, 20 and 30, a reference of 25 stops at 3, lies in sample 2 and so begins
    // at 1. Beyond the last start the walk begins at the last sample and leaves it only if that
    // sample has a dot at the reference x.
    while (i > 0 && holdsX(data.at(i), reference.x))
        --i;
    out = chosenDot(data.at(clamped(i, data)), second);
    return true;
}

bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data)
{
    if (data.isEmpty())
        return false;
    out = chosenDot(data.first(), takesSecond(data.first(), reference.y));
    return true;
}

bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data)
{
    if (data.isEmpty())
        return false;
    out = chosenDot(data.last(), takesSecond(data.last(), reference.y));
    return true;
}

} // namespace SampleNavigation

} // namespace Vtl15
