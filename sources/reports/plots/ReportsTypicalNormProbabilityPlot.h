#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the general norms (kinds 0, 1, 3, 4 and 5): frequency, voltages,
// percentiles, harmonics, Plt, unbalance and the control signals.
class ReportsTypicalNormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    ReportsTypicalNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                      QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;
};

} // namespace Reports
