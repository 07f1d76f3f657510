#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// Block type 2: the two mains signalling voltages UR1 and UR2 against the norm's control-signal
// tolerance: per signal and phase the share of values within tolerance and the voltage value.
class HtmlReportControlSignalsBlock final : public HtmlReportBlock,
                                            public HtmlReportBlockControlData
{
public:
    HtmlReportControlSignalsBlock(const ReportsNorm* reportsNorm,
                                  const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The limits footnote, empty when both signals meet the criterion on every phase.
    QString markerText() const;

protected:
    void fillValues() override;
};

} // namespace Reports
