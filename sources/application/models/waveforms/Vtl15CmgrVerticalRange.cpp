#include "Vtl15CmgrVerticalRange.h"

#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// A span of zero is widened to this fraction of the value (or to this value at zero).
constexpr double kFlatSpanFraction = 0.05;
constexpr double kMarginFraction = 0.1;
// Below this many steps in the span, half steps are used.
constexpr double kHalfStepBelow = 5.0;

} // namespace

Vtl15CmgrVerticalRange::Vtl15CmgrVerticalRange(Vtl15ImgrWaveform* waveform)
    : m_waveform(waveform)
{
}

Vtl15CmgrVerticalRange::~Vtl15CmgrVerticalRange() = default;

QString Vtl15CmgrVerticalRange::name() const
{
    if (!m_waveform || !m_waveform->waveformInfo())
        return {};
    // The channel's own name, or without one the HTML name of its value type: a plain name()
    // is empty for most waveforms, which left the scale choices blank.
    return m_waveform->waveformInfo()->displayName();
}

MeasureUnitKey Vtl15CmgrVerticalRange::unitKey() const
{
    if (!m_waveform || !m_waveform->waveformInfo())
        return MeasureUnitKey::none();
    return Vtl15CegValueTypeUnit::makeValueTypeUnit(
        m_waveform->waveformInfo()->valueTypeWithUnit());
}

Vtl15CmgValueType Vtl15CmgrVerticalRange::valueType() const
{
    if (!m_waveform || !m_waveform->waveformInfo())
        return {};
    return m_waveform->waveformInfo()->valueTypeWithUnit().valueType();
}

void Vtl15CmgrVerticalRange::update()
{
    if (!m_waveform || !isAutoScale())
        return;
    const Vtl15CmgrRect bounds = m_waveform->bounds();
    Vtl15CmgrDoubleRange nice = niceRange(bounds.top(), bounds.bottom());
    if (isZeroBased() && (nice.from() < 0 || nice.to() < 0))
        nice = Vtl15CmgrDoubleRange(0, nice.to() - nice.from());
    m_range = nice;
}

Vtl15CmgrDoubleRange Vtl15CmgrVerticalRange::niceRange(double minimum, double maximum)
{
    // Taken literally, the margin rules would turn a NaN minimum into 0; a bound without a value
    // gives no interval at all.
    if (std::isnan(minimum) || std::isnan(maximum))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double span = maximum - minimum;
    // A flat series gets 5 % of its value as span. Taken as a magnitude: with the sign of a
    // negative value the margins would point inward and leave an axis of zero height.
    if (span == 0)
        span = maximum == 0 ? kFlatSpanFraction : kFlatSpanFraction * std::fabs(maximum);
    const double margin = kMarginFraction * span;
    double upper = maximum + margin;
    if (!(maximum > 0) && upper > 0)
        upper = 0;
    double lower = minimum - margin;
    if (!(minimum < 0) && !(lower > 0))
        lower = 0;
    if (lower == 0 && upper == 0) {
        lower = -margin;
        upper = margin;
    }
    if (std::isfinite(span)) {
        double step = std::pow(10.0, std::floor(std::log10(std::fabs(span))));
        if (span / step < kHalfStepBelow)
            step /= 2;
        lower = std::floor(lower / step) * step;
        upper = std::ceil(upper / step) * step;
    }
    return {lower, upper};
}

} // namespace Vtl15
