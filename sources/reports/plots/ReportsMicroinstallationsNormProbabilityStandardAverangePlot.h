#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The first probability picture of the micro-installations norm (NormKind_Microinstallations), in
// the standard averaging: frequency (averagings above 5 s), voltage, THD, harmonics, Pst and
// unbalance, each as a pair of items, for the power class of its block.
class ReportsMicroinstallationsNormProbabilityStandardAverangePlot final
    : public ReportsNormProbabilityPlot
{
public:
    ReportsMicroinstallationsNormProbabilityStandardAverangePlot(ReportsData* reportsData,
                                                                 const QLocale& locale,
                                                                 int powerClass,
                                                                 QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;

private:
    int m_powerClass = 0;
};

} // namespace Reports
