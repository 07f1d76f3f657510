#include "Vtl15CegrGraphAnalysisPeriodValue.h"

namespace Vtl15 {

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

} // namespace Vtl15
