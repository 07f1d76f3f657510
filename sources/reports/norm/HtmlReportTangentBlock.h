#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QList>

namespace Reports {

// The tan(φ) table of a norm report: per tangent kind (inductive and capacitive, import and
// export) the norm's limit and the value of every phase.
class HtmlReportTangentBlock : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportTangentBlock(const ReportsNorm* reportsNorm,
                           const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    // The tangent kinds of the table, in row order.
    HtmlReportTangentBlock(const ReportsNorm* reportsNorm,
                           const HtmlReportBlockControlData& control, const QList<int>& kinds);
    void fillValues() override;

private:
    QList<int> m_kinds;
};

// The tan(φ) of the first quadrant (inductive import) only, as the OQT-R26 analyzers record it.
class HtmlReportTangentFirstQuadrantOqtR26Block final : public HtmlReportTangentBlock
{
public:
    HtmlReportTangentFirstQuadrantOqtR26Block(const ReportsNorm* reportsNorm,
                                              const HtmlReportBlockControlData& control);
};

} // namespace Reports
