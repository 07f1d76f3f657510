#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QStringList>

namespace Reports {

// The supply voltage table of a norm report: per phase the share of values within the tolerance
// that a required share must meet and, where the norm has one, the tolerance all values must meet,
// then the largest and smallest value against the limits of that tolerance.
class HtmlReportVoltageBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportVoltageBlock(const ReportsNorm* reportsNorm,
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
