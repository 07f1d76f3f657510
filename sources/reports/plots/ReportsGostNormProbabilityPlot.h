#pragma once

#include "ReportsNormProbabilityPlot.h"

namespace Reports {

// The probability picture of the GOST norms (the kinds NormKind_Gost and NormKind_MoldovanGost),
// whose scale reads the share outside tolerance: 20 at the left to 0 at the right.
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
