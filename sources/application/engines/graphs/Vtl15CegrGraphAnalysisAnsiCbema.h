#pragma once

#include "Vtl15CegrGraphAnalysisPeriodValue.h"

namespace Vtl15 {

class Vtl15CmgrCurveLimits;

// The ANSI/CBEMA graph of the listed voltage events and transients: the value/duration graph
// with the values as percentages of the nominal voltage, judged against the ANSI (draw mode 0)
// or the CBEMA (draw mode 1) voltage-tolerance curve. GUI thread.
class Vtl15CegrGraphAnalysisAnsiCbema : public Vtl15CegrGraphAnalysisPeriodValue
{
    Q_OBJECT

public:
    static constexpr int kDrawModeAnsi = 0;
    static constexpr int kDrawModeCbema = 1;

    using Vtl15CegrGraphAnalysisPeriodValue::Vtl15CegrGraphAnalysisPeriodValue;
    ~Vtl15CegrGraphAnalysisAnsiCbema() override;

    int drawMode() const { return m_drawMode; }
    // The tolerance curves drawn with the events; not owned, none at first.
    Vtl15CmgrCurveLimits* curveLimits() const { return m_curveLimits; }
    void setCurveLimits(Vtl15CmgrCurveLimits* limits) { m_curveLimits = limits; }

signals:
    void signalDrawModeChanged(int mode);

public slots:
    // Stores the mode, announces it and repaints; modes other than 0 and 1 are refused with a warning.
    void setDrawMode(int mode);

private:
    int m_drawMode = kDrawModeAnsi;
    Vtl15CmgrCurveLimits* m_curveLimits = nullptr;
};

} // namespace Vtl15
