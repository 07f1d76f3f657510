#pragma once

#include <utility>
#include <vector>

// An interval (low, high) of world values.
using ValueRange = std::pair<double, double>;

// The visible window of a plot along one direction: the interval (low, high) inside the limits
// the window may reach, never narrower than the minimum span (the setters keep that). Moved and
// zoomed by the range modifier controllers.
class ModifiableRange
{
public:
    ModifiableRange() = default;
    ModifiableRange(double limitLow, double limitHigh, double low, double high,
                    double minimumSpan = 0.0);

    void setLimits(double low, double high);
    ValueRange limits() const { return ValueRange{m_limitLow, m_limitHigh}; }
    void setRange(double low, double high);
    ValueRange range() const { return ValueRange{m_low, m_high}; }
    double minimumSpan() const { return m_minimumSpan; }
    // Does not adjust the stored limits or window.
    void setMinimumSpan(double value) { m_minimumSpan = value; }

    // Moves the window by |delta| without changing its width: a positive delta towards lower
    // values, otherwise towards higher ones; only the edge in the direction of travel is held at
    // its limit.
    void shift(double delta);
    // Scales the window's width by factor around centre, keeping the centre's relative place:
    // zooming in stops at the minimum span, zooming out at the limits; a factor of 1 does nothing.
    void zoom(double centre, double factor);

private:
    double m_limitLow = 0.0;
    double m_limitHigh = 0.0;
    double m_low = 0.0;
    double m_high = 0.0;
    double m_minimumSpan = 0.0;
};

// The range itself, or one of width span around its centre when it is narrower.
ValueRange applyMinimumSpan(const ValueRange& range, double span);
// high − low.
double rangeWidth(const ValueRange& range);
// low + |high − low| / 2.
double rangeCentre(const ValueRange& range);
// (smallest low, largest high); (0, 0) for no ranges.
ValueRange unionOfRanges(const std::vector<ValueRange>& ranges);
// The larger of |a| and |b|.
double largerMagnitude(double a, double b);
