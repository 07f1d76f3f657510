#pragma once

#include "HtmlReportFlickerPltBlock.h"

namespace Reports {

// The short-term flicker (Pst) section of the norm report: the Plt section's template filled
// from the Pst data.
class HtmlReportFlickerPstBlock final : public HtmlReportFlickerPltBlock
{
public:
    HtmlReportFlickerPstBlock(const ReportsNorm* reportsNorm,
                              const HtmlReportBlockControlData& control);

    QString exceedMarker(const QList<int>& phases) const override;

protected:
    void fillValues() override;
};

} // namespace Reports
