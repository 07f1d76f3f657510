/*
 * Shows the voltage interruption counts through the shared GOST event table, with the values
 * filled on construction and the markup built on the first call of htmlTemplate.
 */
#include "HtmlReportGostVoltageInterruptsBlock.h"

#include "HtmlGostEventTable.h"
#include "HtmlGostUncertainty.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

// Selects the event kind for the template and for the values alike, which keeps their cells
// matched.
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
    static const QString text = GostUncertainty::withRows(GostEventTable::buildTemplate(kEventCode),
                                                          {{10, "_INTERRUPTIONS"}});
    return text;
}

void HtmlReportGostVoltageInterruptsBlock::fillValues()
{
    QMap<QString, QString> values;
    GostEventTable::insertValues(values, *reportsNorm(), kEventCode,
                                 reportText("VOLTAGE INTERRUPTIONS"),
                                 reportText("Number of voltage interruptions by duration."),
                                 reportText("Residual voltage u [%]"));
    // Repeats the pair given to withRows in htmlTemplate; a change to one has to be made in the
    // other.
    GostUncertainty::insertValues(values, *reportsNorm(), {{10, "_INTERRUPTIONS"}});
    mutableValues() = values;
}

} // namespace Reports
