/*
 * Plots event values on a logarithmic duration axis whose ends come from the draw mode, not from
 * the waveforms' extent as in the scene base. The constructor adds the points, then sets curves,
 * scale type and draw mode.
 */
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"

#include "LogScale.h"

namespace Vtl15 {

Vtl15CegrGraphAnalysisAnsiCbema::Vtl15CegrGraphAnalysisAnsiCbema(
    const Series& series, QPair<int, int> scalePainterPair, const QColor& background,
    const QColor& foreground, PenWidth penWidth, const Vtl15CmgrCurveLimits& configuredCurves,
    QObject* parent)
    : Vtl15CegrGraphCurve(series, kHorizontalQuantity, scalePainterPair, background, foreground,
                          std::move(penWidth), parent)
{
    addPointWaveforms();
    m_curves = configuredCurves;
    // Passes the address of the member copy, since the caller's reference may not outlive the
    // constructor call.
    setCurveLimits(&m_curves);
    setHorizontalScaleType(kLogarithmicScaleType);
    setDrawMode(kDrawModeAnsi);
}

Vtl15CegrGraphAnalysisAnsiCbema::~Vtl15CegrGraphAnalysisAnsiCbema() = default;

qint64 Vtl15CegrGraphAnalysisAnsiCbema::horizontalBegin() const
{
    return logScaled(durationRange(drawMode()).begin());
}

qint64 Vtl15CegrGraphAnalysisAnsiCbema::horizontalEnd() const
{
    return logScaled(durationRange(drawMode()).end());
}

QPair<qint64, qint64> Vtl15CegrGraphAnalysisAnsiCbema::horizontalRange() const
{
    return {horizontalBegin(), horizontalEnd()};
}

} // namespace Vtl15
