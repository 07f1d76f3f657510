#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QList>

namespace Reports {

class ReportsDataPltPst;

// The long-term flicker (Plt) section of the norm report: the required share, the share of
// values within tolerance per phase and the value the required share reaches against the limit,
// with the limits footnote when a phase fails.
class HtmlReportFlickerPltBlock : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportFlickerPltBlock(const ReportsNorm* reportsNorm,
                              const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The limits footnote when one of the phases breaks the requirement, else empty.
    virtual QString exceedMarker(const QList<int>& phases) const;

protected:
    // The text operations of one flicker quantity of the report builder.
    struct FlickerTexts
    {
        const char* title = nullptr;
        const char* shareLabel = nullptr;
        QString (ReportsNorm::*valueText)(int, int, int) const = nullptr;
        QString (ReportsNorm::*toleranceRangeText)(int) const = nullptr;
        QString (ReportsNorm::*limitText)(int) const = nullptr;
    };

    void fillValues() override;
    void fillFlickerValues(const FlickerTexts& texts);
    QString exceedMarker(const ReportsDataPltPst& record, const QList<int>& phases) const;
};

} // namespace Reports
