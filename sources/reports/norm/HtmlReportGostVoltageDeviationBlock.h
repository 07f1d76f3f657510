#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QStringList>

namespace Reports {

// The voltage deviation table of a GOST report: the supply voltage table in the GOST form, with
// the shares of values outside the tolerance bands.
class HtmlReportGostVoltageDeviationBlock final : public HtmlReportBlock,
                                                  public HtmlReportBlockControlData
{
public:
    HtmlReportGostVoltageDeviationBlock(const ReportsNorm* reportsNorm,
                                        const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    QString html() const override;

protected:
    void fillValues() override;

private:
    QStringList m_hiddenRows;
};

} // namespace Reports
