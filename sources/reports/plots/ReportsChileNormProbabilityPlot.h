#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the Chilean norms (the kinds NormKind_FrequencyInterval and
// NormKind_OddHarmonicsLimits): voltage, asymmetry, flicker and current harmonics or TDD.
class ReportsChileNormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    ReportsChileNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                    QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;
};

} // namespace Reports
