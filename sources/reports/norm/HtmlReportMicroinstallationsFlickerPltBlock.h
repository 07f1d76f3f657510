#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The long-term flicker table of a micro-installation report, for the power class of its block:
// per phase the share of values within the tolerance, the value the required share reaches and
// the value of the second record against the limit that all values must meet.
class HtmlReportMicroinstallationsFlickerPltBlock : public HtmlReportBlock,
                                                    public HtmlReportBlockControlData
{
public:
    HtmlReportMicroinstallationsFlickerPltBlock(const ReportsNorm* reportsNorm,
                                                const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    // The builder's texts of one flicker quantity.
    struct FlickerTexts
    {
        const char* title;
        const char* name;
        QString (ReportsNorm::*valueText)(int, int, int) const;
        QString (ReportsNorm::*secondaryValueText)(int, int, int) const;
        QString (ReportsNorm::*toleranceRangeText)(int) const;
        QString (ReportsNorm::*secondaryToleranceRangeText)(int) const;
        QString (ReportsNorm::*limitText)(int) const;
        QString (ReportsNorm::*secondaryLimitText)(int) const;
    };

    HtmlReportMicroinstallationsFlickerPltBlock(const ReportsNorm* reportsNorm,
                                                const HtmlReportBlockControlData& control,
                                                const FlickerTexts& texts);
    void fillValues() override;

private:
    FlickerTexts m_texts;
};

// The short-term flicker table of a micro-installation report.
class HtmlReportMicroinstallationsFlickerPstBlock final
    : public HtmlReportMicroinstallationsFlickerPltBlock
{
public:
    HtmlReportMicroinstallationsFlickerPstBlock(const ReportsNorm* reportsNorm,
                                                const HtmlReportBlockControlData& control);
};

} // namespace Reports
