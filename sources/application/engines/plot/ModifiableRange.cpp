/*
 * Keeps a visible window and its limits as plain intervals and moves or scales the window on
 * request. The setters enforce the minimum span only; the limits take effect in shift and zoom.
 */
#include "ModifiableRange.h"

#include <algorithm>
#include <cmath>

ModifiableRange::ModifiableRange(double limitLow, double limitHigh, double low, double high,
                                 double minimumSpan)
    : m_minimumSpan(minimumSpan)
{
    // Both setters read the minimum span, which the initialiser list has already stored.
    setLimits(limitLow, limitHigh);
    setRange(low, high);
}

void ModifiableRange::setLimits(double low, double high)
{
    const ValueRange limits = applyMinimumSpan(ValueRange{low, high}, m_minimumSpan);
    m_limitLow = limits.first;
    m_limitHigh = limits.second;
}

void ModifiableRange::setRange(double low, double high)
{
    const ValueRange window = applyMinimumSpan(ValueRange{low, high}, m_minimumSpan);
    m_low = window.first;
    m_high = window.second;
}

void ModifiableRange::shift(double delta)
{
    const double width = std::fabs(m_high - m_low);
    const double distance = std::fabs(delta);
    if (delta > 0) {
        // The low edge is clamped first and the high edge follows from the width. With limits from
        // 0 to 100, shifting the window 10 to 30 by 15 gives 0 to 20.
        m_low = std::max(m_limitLow, m_low - distance);
        m_high = m_low + width;
    } else {
        m_high = std::min(m_limitHigh, m_high + distance);
        m_low = m_high - width;
    }
}

void ModifiableRange::zoom(double centre, double factor)
{
    if (factor == 1.0) {
        return;
    }
    const double width = std::fabs(m_high - m_low);
    // A window of no width has no relative place; it grows or shrinks around its middle.
    const double relative = width > 0.0 ? std::fabs((centre - m_low) / width) : 0.5;
    if (factor < 1.0) {
        // Signed, so that a window already narrower than the minimum span (a span raised after
        // the window was set) grows to it instead of turning over.
        const double change = width - std::max(m_minimumSpan, factor * width);
        // The change is split by the centre's relative place. Window 0 to 10, centre 2, factor
        // 0.5: relative is 0.2 and change 5, so the window becomes 1 to 6 with 2 still a fifth of
        // the way in.
        m_low += relative * change;
        m_high -= change * (1.0 - relative);
    } else {
        const double change = std::fabs(std::max(0.0, factor * width) - width);
        // Each edge is held at its own limit, so near a limit the window grows less and the
        // centre's relative place can move.
        m_low = std::max(m_limitLow, m_low - relative * change);
        m_high = std::min(m_limitHigh, m_high + change * (1.0 - relative));
    }
}

ValueRange applyMinimumSpan(const ValueRange& range, double span)
{
    const double width = std::fabs(range.second - range.first);
    if (span > width) {
        const double centre = range.first + width / 2.0;
        return ValueRange{centre - span / 2.0, centre + span / 2.0};
    }
    return range;
}

double rangeWidth(const ValueRange& range)
{
    return range.second - range.first;
}

double rangeCentre(const ValueRange& range)
{
    return range.first + std::fabs(range.second - range.first) * 0.5;
}

ValueRange unionOfRanges(const std::vector<ValueRange>& ranges)
{
    if (ranges.empty()) {
        return ValueRange{0.0, 0.0};
    }
    // Starting from the first range instead of zeros keeps zero out of the result: (3, 5) and (4,
    // 9) give (3, 9).
    ValueRange result = ranges.front();
    for (const ValueRange& range : ranges) {
        result.first = std::min(result.first, range.first);
        result.second = std::max(result.second, range.second);
    }
    return result;
}

double largerMagnitude(double a, double b)
{
    return std::max(std::fabs(a), std::fabs(b));
}
