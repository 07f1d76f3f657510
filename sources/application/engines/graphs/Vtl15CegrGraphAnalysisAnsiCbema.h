#pragma once

#include "Vtl15CegrGraphCurve.h"
#include "Vtl15CmgrCurveLimits.h"

namespace Vtl15 {

// The ANSI/CBEMA graph of the listed voltage events and transients: the events' values in
// percent of the nominal voltage against their durations, judged against the tolerance curves
// copied from the program configuration when the graph is built (later changes of the
// configuration do not reach it). Starts with the ANSI set. GUI thread.
class Vtl15CegrGraphAnalysisAnsiCbema : public Vtl15CegrGraphCurve
{
    Q_OBJECT

public:
    // Durations.
    static constexpr int kHorizontalQuantity = 2;
    static constexpr int kLogarithmicScaleType = 1;

    Vtl15CegrGraphAnalysisAnsiCbema(const Series& series, QPair<int, int> scalePainterPair,
                                    const QColor& background, const QColor& foreground,
                                    PenWidth penWidth, const Vtl15CmgrCurveLimits& configuredCurves,
                                    QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisAnsiCbema() override;

    // The logarithmic positions of the draw mode's durations, 1 ms to 100 s.
    qint64 horizontalBegin() const override;
    qint64 horizontalEnd() const override;
    QPair<qint64, qint64> horizontalRange() const override;

    const Vtl15CmgrCurveLimits& ownCurveLimits() const { return m_curves; }

private:
    Vtl15CmgrCurveLimits m_curves;
};

} // namespace Vtl15
