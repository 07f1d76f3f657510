#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The flicker table of a GOST report, shared by the Plt and Pst blocks: per phase the flicker
// value that the required share of the values reaches against the normal limit, and the value
// of the second record against the limit that all values must meet.
class HtmlReportGostFlickerComposer : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    QString htmlTemplate() const override;

protected:
    // The builder's texts of one flicker quantity.
    struct FlickerTexts
    {
        const char* title;
        const char* name;
        QString (ReportsNorm::*valueText)(int, int, int) const;
        QString (ReportsNorm::*secondaryValueText)(int, int, int) const;
        QString (ReportsNorm::*limitText)(int) const;
        QString (ReportsNorm::*secondaryLimitText)(int) const;
        // The accuracy kind of its measurement uncertainty.
        int uncertaintyKind;
    };

    HtmlReportGostFlickerComposer(const ReportsNorm* reportsNorm,
                                  const HtmlReportBlockControlData& control);
    void fillFlickerValues(const FlickerTexts& texts);
};

// Long-term flicker Plt of a GOST report.
class HtmlReportGostFlickerPltBlock final : public HtmlReportGostFlickerComposer
{
public:
    HtmlReportGostFlickerPltBlock(const ReportsNorm* reportsNorm,
                                  const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

// Short-term flicker Pst of a GOST report.
class HtmlReportGostFlickerPstBlock final : public HtmlReportGostFlickerComposer
{
public:
    HtmlReportGostFlickerPstBlock(const ReportsNorm* reportsNorm,
                                  const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

} // namespace Reports
