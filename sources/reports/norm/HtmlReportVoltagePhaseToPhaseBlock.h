#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QStringList>

namespace Reports {

// The phase-to-phase voltage table of a norm report (L12, L23, L31), laid out as the supply
// voltage table over the phase-to-phase record.
class HtmlReportVoltagePhaseToPhaseBlock final : public HtmlReportBlock,
                                                 public HtmlReportBlockControlData
{
public:
    HtmlReportVoltagePhaseToPhaseBlock(const ReportsNorm* reportsNorm,
                                       const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template without the rows the norm or the report options leave out.
    QString html() const override;

protected:
    void fillValues() override;

private:
    QStringList m_hiddenRows;
};

} // namespace Reports
