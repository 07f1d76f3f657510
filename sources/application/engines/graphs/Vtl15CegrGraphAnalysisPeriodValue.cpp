#include "Vtl15CegrGraphAnalysisPeriodValue.h"

#include "LogScale.h"

#include <array>
#include <cmath>

namespace Vtl15 {

namespace {

// The steps of a decade the axis ends on: 1, 2 and 5 as decimal logarithms.
const std::array<double, 3> kStepLogs{0.0, std::log10(2.0), std::log10(5.0)};

// A scene unit: a duration on a 1-2-5 value, whose position is rounded to whole units, counts as
// lying on it.
constexpr double kUnitLog = 1.0 / kLogScaleUnitsPerDecade;

// The largest 1-2-5 value below the logarithm (direction -1) or the smallest above it (+1), as a
// logarithm.
double stepBeyond(double logarithm, int direction)
{
    logarithm += direction * kUnitLog;
    const double decade = std::floor(logarithm);
    double best = direction < 0 ? decade - 1.0 + kStepLogs.back() : decade + 1.0;
    for (const double step : kStepLogs) {
        const double candidate = decade + step;
        if (direction < 0 && candidate < logarithm && candidate > best)
            best = candidate;
        if (direction > 0 && candidate > logarithm && candidate < best)
            best = candidate;
    }
    return best;
}

} // namespace

Vtl15CegrGraphAnalysisPeriodValue::Vtl15CegrGraphAnalysisPeriodValue(
    const Series& series, QPair<int, int> scalePainterPair, const QColor& background,
    const QColor& foreground, PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraphPeriodValue(series, kHorizontalQuantity, scalePainterPair, background,
                                foreground, std::move(penWidth), parent)
{
    addPointWaveforms();
    setHorizontalScaleType(kLogarithmicScaleType);
}

Vtl15CegrGraphAnalysisPeriodValue::~Vtl15CegrGraphAnalysisPeriodValue() = default;

QPair<qint64, qint64> Vtl15CegrGraphAnalysisPeriodValue::horizontalRange() const
{
    const QPair<qint64, qint64> events = Vtl15CegrGraphPeriodValue::horizontalRange();
    if (events.first > events.second)
        return events;
    const double from = stepBeyond(double(events.first) / kLogScaleUnitsPerDecade, -1);
    const double to = stepBeyond(double(events.second) / kLogScaleUnitsPerDecade, +1);
    return {logScaled(qRound64(std::pow(10.0, from))), logScaled(qRound64(std::pow(10.0, to)))};
}

qint64 Vtl15CegrGraphAnalysisPeriodValue::horizontalBegin() const
{
    return horizontalRange().first;
}

qint64 Vtl15CegrGraphAnalysisPeriodValue::horizontalEnd() const
{
    return horizontalRange().second;
}

} // namespace Vtl15
