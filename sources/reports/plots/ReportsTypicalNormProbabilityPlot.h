#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the general norms (the kinds NormKind_FrequencyNoSync,
// NormKind_LimitsNotSpecified, NormKind_ExtendedVoltageHarmonics,
// NormKind_ExtendedVoltageHarmonicsThresholds and NormKind_VoltagePercentile): frequency, voltages,
// percentiles, harmonics, Plt, unbalance and the control signals.
class ReportsTypicalNormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    ReportsTypicalNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                      QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;
};

} // namespace Reports
