/*
 * Lets a QScrollBar, whose positions are int, work with 64-bit positions. Positions are stored as
 * offsets from an origin, divided by a fixed scale when the range is wide; lengths are scaled but
 * not shifted. setRange64 has to be called before the other setters, since it chooses origin and
 * scale without touching the slider.
 */
#include "PlotScrollBar.h"

#include <cstdlib>
#include <limits>

namespace Zul {

namespace {

// Differences of far-apart positions wrap instead of overflowing.
qint64 difference(qint64 a, qint64 b)
{
    return qint64(quint64(a) - quint64(b));
}

int clampedInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

PlotScrollBar::PlotScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

PlotScrollBar::~PlotScrollBar() = default;

void PlotScrollBar::setRange64(qint64 minimum, qint64 maximum)
{
    m_origin = minimum;
    // Subtracted unsigned, larger minus smaller, so even the full qint64 range fits.
    const quint64 span = maximum >= minimum ? quint64(maximum) - quint64(minimum)
                                            : quint64(minimum) - quint64(maximum);
    m_scaled = span >= quint64(kScaledSpan);
}

void PlotScrollBar::setMinimum64(qint64 minimum)
{
    setMinimum(toSlider(minimum));
}

void PlotScrollBar::setMaximum64(qint64 maximum)
{
    setMaximum(toSlider(maximum));
}

void PlotScrollBar::setValue64(qint64 value)
{
    // In a scaled range the division drops the remainder, so value64() can differ from the value
    // set by less than one scale unit.
    setValue(toSlider(value));
}

void PlotScrollBar::setPageStep64(qint64 length)
{
    setPageStep(lengthToSlider(length));
}

qint64 PlotScrollBar::minimum64() const
{
    return fromSlider(minimum());
}

qint64 PlotScrollBar::maximum64() const
{
    return fromSlider(maximum());
}

qint64 PlotScrollBar::value64() const
{
    return fromSlider(value());
}

qint64 PlotScrollBar::pageStep64() const
{
    return lengthFromSlider(pageStep());
}

int PlotScrollBar::toSlider(qint64 position) const
{
    const qint64 offset = difference(position, m_origin);
    // Unscaled ranges are below 2^31 wide, so only stray positions are clamped.
    return m_scaled ? clampedInt(offset / kScale) : clampedInt(offset);
}

qint64 PlotScrollBar::fromSlider(int value) const
{
    // Added unsigned, so that a sum beyond the qint64 range wraps, matching difference().
    return qint64(quint64(m_origin) + quint64(m_scaled ? qint64(value) * kScale : qint64(value)));
}

int PlotScrollBar::lengthToSlider(qint64 length) const
{
    return m_scaled ? clampedInt(length / kScale) : clampedInt(length);
}

qint64 PlotScrollBar::lengthFromSlider(int value) const
{
    return m_scaled ? qint64(value) * kScale : qint64(value);
}

} // namespace Zul
