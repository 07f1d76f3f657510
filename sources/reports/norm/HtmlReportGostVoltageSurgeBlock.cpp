/*
 * Shows the overvoltage counts through the shared GOST event table; the constructor fills the
 * values that replace the placeholders of htmlTemplate.
 */
#include "HtmlReportGostVoltageSurgeBlock.h"

#include "HtmlGostEventTable.h"
#include "HtmlGostUncertainty.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

// Used for the markup and for the values, which have to name the same event kind.
constexpr int kEventCode = 0;

} // namespace

HtmlReportGostVoltageSurgeBlock::HtmlReportGostVoltageSurgeBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostVoltageSurgeBlock::htmlTemplate() const
{
    // Depends on constants alone, so one text serves the objects of this class.
    static const QString text =
        GostUncertainty::withRows(GostEventTable::buildTemplate(kEventCode), {{8, "_SWELLS"}});
    return text;
}

void HtmlReportGostVoltageSurgeBlock::fillValues()
{
    QMap<QString, QString> values;
    GostEventTable::insertValues(values, *reportsNorm(), kEventCode, reportText("OVERVOLTAGES"),
                                 reportText("Number of overvoltages by voltage and duration."),
                                 reportText("Swell voltage u [%]"));
    GostUncertainty::insertValues(values, *reportsNorm(), {{8, "_SWELLS"}});
    mutableValues() = values;
}

} // namespace Reports
