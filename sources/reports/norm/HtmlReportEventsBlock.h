#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// The "ADDITIONAL INFORMATION - EVENTS" section of the norm report: per phase (and, in the
// extended layout, for polyphase events) the counts, extreme values and longest durations of
// swells, dips and interruptions, and the excluded events of micro-installation norms. Without
// the events statistics in the data set the constructor throws std::runtime_error.
class HtmlReportEventsBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportEventsBlock(const ReportsNorm* reportsNorm,
                          const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template with the sections of the norm's layout and the values in place.
    QString html() const override;

protected:
    void fillValues() override;

private:
    bool isExtendedLayout() const;
};

} // namespace Reports
