#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QPair>

namespace Reports {

// Block type 9: how the 10-minute frequency values fall into the five frequency ranges of the
// norm, as a table of bounds and shares and as the frequency statistics picture. The picture is
// drawn once, in the constructor, on the GUI thread.
class HtmlReportFrequencyPlotBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportFrequencyPlotBlock(const ReportsNorm* reportsNorm,
                                 const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

    // The picture as Base64 PNG text (empty when it could not be written) and its height in
    // page-break units.
    QPair<QString, QString> plotImage() const;
    // The range of a key as an inequality of "f", HTML-escaped; a missing key reads [0, 0].
    QString rangeText(int key) const;

protected:
    void fillValues() override;
};

} // namespace Reports
