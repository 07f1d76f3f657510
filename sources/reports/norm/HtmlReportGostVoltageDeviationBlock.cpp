/*
 * Produces the voltage deviation table by reusing the template and values of
 * HtmlReportVoltageBlock and adding the GOST uncertainty row and wording. The constructor runs
 * fillValues, which also collects in m_hiddenRows the rows that html later leaves out.
 */
#include "HtmlReportGostVoltageDeviationBlock.h"

#include "AveragingFormater.h"
#include "HtmlGostUncertainty.h"
#include "HtmlPhaseTable.h"
#include "HtmlReportVoltageBlock.h"
#include "ReportTexts.h"

namespace Reports {

HtmlReportGostVoltageDeviationBlock::HtmlReportGostVoltageDeviationBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostVoltageDeviationBlock::htmlTemplate() const
{
    return GostUncertainty::withRows(HtmlReportVoltageBlock::voltageTemplate(), {{0, "_VOLTAGE"}});
}

QString HtmlReportGostVoltageDeviationBlock::html() const
{
    // Hidden rows leave the template first, so placeholders are replaced just in what remains.
    return replacePlaceholders(PhaseTable::withoutRows(htmlTemplate(), m_hiddenRows));
}

void HtmlReportGostVoltageDeviationBlock::fillValues()
{
    // The shared filler has to run before the tolerance label is inserted: a later insert under
    // the same key replaces the earlier text.
    QMap<QString, QString> values;
    HtmlReportVoltageBlock::fillVoltageValues(*reportsNorm(), powerClass(),
                                              reportText("VOLTAGE DEVIATION") + QLatin1Char(' ')
                                                  + AveragingFormater::toText(standardAveraging()),
                                              reportText("Voltage deviation (%1% of measurements)"),
                                              values, m_hiddenRows);
    // GOST reports show the share of values outside the tolerance.
    values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                  reportText("Values out of tolerance"));
    GostUncertainty::insertValues(values, *reportsNorm(), {{0, "_VOLTAGE"}});
    mutableValues() = values;
}

} // namespace Reports
