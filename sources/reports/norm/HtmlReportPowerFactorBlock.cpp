/*
 * Builds a table with a single result row that sets the average power factor against the norm's
 * threshold. The template holds only placeholders and is built once, while the constructor calls
 * fillValues to gather the norm's texts under the matching keys. A key changed on one side has to
 * be changed on the other as well.
 */
#include "HtmlReportPowerFactorBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"

namespace Reports {
namespace {

// Has to equal the number of cells in each table row below: label, threshold and value.
constexpr int kColumns = 3;

// The head rows come first, then the footnote placeholder, and the rows after it carry the marker
// numbers 04 to 07 in ascending order. Each of these markers states the height of its part, 014
// for a table row and 016 for the closing rule.
QString buildTemplate()
{
    // A pattern for the cell attributes: arg puts the style class in for %1, so "value" gives
    // align="center" class="value".
    const QString centred = QStringLiteral("align=\"center\" class=\"%1\"");
    return QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(kColumns) + QStringLiteral("##LABEL_MARKER##")
        + templateRow(QStringLiteral("darkbgrow"),
                      templateCell(QStringLiteral("class=\"param\""),
                                   QStringLiteral("##LABEL_PARAMETER##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_THRESHOLD##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_VALUE##")),
                      QStringLiteral("INFO_04=014"))
        + templateRow(
               QStringLiteral("lightgrayrow"),
               templateCell(QStringLiteral("class=\"unit\""), QStringLiteral("##LABEL_UNIT##"))
                   + templateCell(centred.arg(QStringLiteral("tolerance")),
                                  QStringLiteral("##LABEL_NO_UNIT##"))
                   + templateCell(centred.arg(QStringLiteral("tolerance")),
                                  QStringLiteral("##LABEL_NO_UNIT##")),
               QStringLiteral("INFO_05=014"))
        + templateRow(QString(),
                      templateCell(QStringLiteral("class=\"label\""),
                                   QStringLiteral("##LABEL_POWER_FACTOR##"))
                          + templateCell(centred.arg(QStringLiteral("value")),
                                         QStringLiteral("##VALUE_THRESHOLD##"))
                          + templateCell(centred.arg(QStringLiteral("value")),
                                         QStringLiteral("##VALUE_POWER_FACTOR##")),
                      QStringLiteral("INFO_06=014"))
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_07=016 -->");
}

} // namespace

HtmlReportPowerFactorBlock::HtmlReportPowerFactorBlock(const ReportsNorm* reportsNorm,
                                                       const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportPowerFactorBlock::htmlTemplate() const
{
    // Sharing one static text between all blocks works because it contains no report data;
    // whatever differs between reports goes through the value map.
    static const QString text = buildTemplate();
    return text;
}

void HtmlReportPowerFactorBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    // Fetched once so that the description and the threshold cell show the same text.
    const QString threshold = norm.powerFactorThresholdText();
    const QString value = norm.powerFactorValueText();
    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("POWER FACTOR") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     reportText("The average power factor must be at least %1.").arg(threshold));
    values.insert(QStringLiteral("##LABEL_THRESHOLD##"), reportText("Threshold"));
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));
    // The unit row uses this key twice, under the threshold and under the value, as neither has a
    // unit.
    values.insert(QStringLiteral("##LABEL_NO_UNIT##"), reportText("[-]"));
    values.insert(QStringLiteral("##LABEL_POWER_FACTOR##"), reportText("Average power factor"));
    values.insert(QStringLiteral("##VALUE_THRESHOLD##"), threshold);
    values.insert(QStringLiteral("##VALUE_POWER_FACTOR##"), value);
    // Whether the limit is broken is read from the mark in the value text, not from a new
    // comparison of numbers. The value therefore has to be tested as the norm returned it. The
    // result is negated because exceedFootnote expects true when nothing is exceeded.
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!PhaseTable::isMarkedExceeded(value)), kColumns));
    // Assigning the whole map drops earlier entries, so filling again leaves no old values behind.
    mutableValues() = values;
}

} // namespace Reports
