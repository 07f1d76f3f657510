#include "MarkerTexts.h"

#include "LogScale.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QLocale>

#include <cmath>

namespace Vtl15 {

namespace MarkerTexts {

namespace {

constexpr int kMaxDecimals = 3;
constexpr int kLogarithmicScale = 1;

} // namespace

double displayUpperBound(const Vtl15ImgrWaveform* waveform)
{
    if (!waveform)
        return qQNaN();
    const Vtl15CmgrRect bounds = waveform->bounds();
    const double low = qMin(bounds.top(), bounds.bottom());
    const double high = qMax(bounds.top(), bounds.bottom());
    // Values that are all zero have no magnitude to take a prefix from: the margin the display
    // range gives them would read a zero in thousandths.
    if (low == 0 && high == 0)
        return 0;
    return Vtl15CmgrVerticalRange::niceRange(low, high).to();
}

double valueScale(const MeasureUnitKey& unit, double value, double upperBound)
{
    // A waveform without data has NaN bounds; the exponent of a NaN would be undefined.
    if (value == 0 || !isScalableUnit(unit) || upperBound == 0 || !std::isfinite(upperBound))
        return 1.0;
    const int k = int(std::floor(std::log10(std::fabs(upperBound)) / 3));
    return std::pow(10.0, -3 * k);
}

int valueDecimals(double value)
{
    if (std::isnan(value))
        return 0;
    const int digits =
        (value == 0 || !std::isfinite(value)) ? 0 : int(std::floor(std::log10(std::fabs(value))));
    return qMin(kMaxDecimals, qMax(0, kMaxDecimals - digits));
}

QString valueText(const MeasureUnitKey& unit, double value, double upperBound)
{
    const QString plain = unitSymbolOf(unit);
    const QString unitText = unitSymbolWithAutoPrefix(unit, upperBound);
    if (unitText == QLatin1Char('?') + plain)
        return QStringLiteral("0 ") + plain;
    const double scaled = value * valueScale(unit, value, upperBound);
    return QLocale().toString(scaled, 'f', valueDecimals(scaled)) + QLatin1Char(' ') + unitText;
}

qint64 durationAt(qint64 position, int scaleType)
{
    return scaleType == kLogarithmicScale ? logUnscaled(position) : position;
}

} // namespace MarkerTexts

} // namespace Vtl15
