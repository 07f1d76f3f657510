#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the GOST norms (kinds 2 and 9), whose scale reads the share outside
// tolerance: 20 at the left to 0 at the right.
class ReportsGostNormProbabilityPlot final : public ReportsNormProbabilityPlot
{
public:
    ReportsGostNormProbabilityPlot(ReportsData* reportsData, const QLocale& locale,
                                   QObject* parent = nullptr);

    QImage generatePlotImage(bool wide) override;
    // "> 20%" in red below the scale minimum.
    QPair<QColor, QString> shortBarLabel(double value) const override;
};

} // namespace Reports
