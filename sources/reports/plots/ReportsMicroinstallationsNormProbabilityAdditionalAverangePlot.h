#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The second probability picture of the micro-installations norm (NormKind_Microinstallations), in
// the additional averaging: voltage, THD, harmonics and unbalance pairs for the power class of its
// block.
class ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot final
    : public ReportsNormProbabilityPlot
{
public:
    ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot(ReportsData* reportsData,
                                                                   const QLocale& locale,
                                                                   int powerClass,
                                                                   QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;

private:
    int m_powerClass = 0;
};

} // namespace Reports
