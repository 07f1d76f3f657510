#include "HtmlReportGostVoltageInterruptsBlock.h"

#include "HtmlGostEventTable.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

constexpr int kEventCode = 4;

} // namespace

HtmlReportGostVoltageInterruptsBlock::HtmlReportGostVoltageInterruptsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostVoltageInterruptsBlock::htmlTemplate() const
{
    static const QString text = GostEventTable::buildTemplate(kEventCode);
    return text;
}

void HtmlReportGostVoltageInterruptsBlock::fillValues()
{
    QMap<QString, QString> values;
    GostEventTable::insertValues(values, *reportsNorm(), kEventCode,
                                 reportText("VOLTAGE INTERRUPTIONS"),
                                 reportText("Number of voltage interruptions by duration."),
                                 reportText("Residual voltage u [%]"));
    mutableValues() = values;
}

} // namespace Reports
