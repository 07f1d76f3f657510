#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the Ecuadorian norm (NormKind_Ecuadorian): voltage, THD, harmonics to
// 50, Pst and unbalance.
class ReportsEcuadorianNormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    ReportsEcuadorianNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                         QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;
};

} // namespace Reports
