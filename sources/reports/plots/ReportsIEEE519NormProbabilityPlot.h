#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the IEEE 519 norms (NormKind_Ieee519) for one record key and one day
// of the daily evaluation: voltage and current harmonics to 50, THD U and TDD I; with the key of
// the additional limits (kCurrentOnlyKey) only the current items.
class ReportsIEEE519NormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    static constexpr int kCurrentOnlyKey = 4;

    ReportsIEEE519NormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                      int recordKey, int dayIndex, QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;

private:
    int m_recordKey = 0;
    int m_dayIndex = 0;
};

} // namespace Reports
