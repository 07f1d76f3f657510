#include "HtmlReportGostVoltageFailuresBlock.h"

#include "HtmlGostEventTable.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

constexpr int kEventCode = 1;

} // namespace

HtmlReportGostVoltageFailuresBlock::HtmlReportGostVoltageFailuresBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostVoltageFailuresBlock::htmlTemplate() const
{
    static const QString text = GostEventTable::buildTemplate(kEventCode);
    return text;
}

void HtmlReportGostVoltageFailuresBlock::fillValues()
{
    QMap<QString, QString> values;
    GostEventTable::insertValues(
        values, *reportsNorm(), kEventCode, reportText("VOLTAGE DIPS"),
        reportText("Number of voltage dips by residual voltage and duration."),
        reportText("Residual voltage u [%]"));
    mutableValues() = values;
}

} // namespace Reports
