/*
 * Shows the voltage dip counts through the shared GOST event table: the constructor fills the
 * values, and htmlTemplate gives the markup they go into.
 */
#include "HtmlReportGostVoltageFailuresBlock.h"

#include "HtmlGostEventTable.h"
#include "HtmlGostUncertainty.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

// Goes to both buildTemplate and insertValues, so that markup and values describe the same kind of
// event; changing the code changes both.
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
    static const QString text =
        GostUncertainty::withRows(GostEventTable::buildTemplate(kEventCode), {{9, "_DIPS"}});
    return text;
}

void HtmlReportGostVoltageFailuresBlock::fillValues()
{
    QMap<QString, QString> values;
    GostEventTable::insertValues(
        values, *reportsNorm(), kEventCode, reportText("VOLTAGE DIPS"),
        reportText("Number of voltage dips by residual voltage and duration."),
        reportText("Residual voltage u [%]"));
    GostUncertainty::insertValues(values, *reportsNorm(), {{9, "_DIPS"}});
    mutableValues() = values;
}

} // namespace Reports
