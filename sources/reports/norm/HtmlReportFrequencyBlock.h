#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

namespace Reports {

// Block type 8: the mains frequency against the norm's two tolerance bands, the minimum and
// maximum (hidden for norms with extended voltage harmonics unless MIN/MAX is shown) and, for
// the micro-installations norm, the samples excluded without synchronisation.
class HtmlReportFrequencyBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportFrequencyBlock(const ReportsNorm* reportsNorm,
                             const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template less the hidden sections, with its placeholders replaced.
    QString html() const override;

    bool hidesMinMaxRows() const;
    bool hidesExcludedSamples() const;
    // The limits footnote, empty when the shown bands meet their criteria.
    QString markerText() const;

protected:
    void fillValues() override;
};

} // namespace Reports
