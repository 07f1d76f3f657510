/*
 * Fills a table of two rows, the lower and the upper voltage percentile, with three phase cells
 * and a limit in either. The constructor runs fillValues(), and the row names kLower and kUpper
 * tie its values to the rows of htmlTemplate().
 */
#include "HtmlReportVoltagePercentileBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"

#include <algorithm>

namespace Reports {
namespace {

constexpr int kColumns = 5;
// These selectors pick both the cell values and the limit text, so a row must use the same one for
// both.
constexpr int kLowerPercentile = 1;
constexpr int kUpperPercentile = 2;
// Same order as the phase labels, with 4 for the third phase.
const QList<int> kPhases = {1, 2, 4};
const QString kLower = QStringLiteral("PERCENTILE_1");
const QString kUpper = QStringLiteral("PERCENTILE_99");

} // namespace

HtmlReportVoltagePercentileBlock::HtmlReportVoltagePercentileBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportVoltagePercentileBlock::htmlTemplate() const
{
    // The percentiles are measurements against thresholds: no share rows.
    static const QString text =
        PhaseTable::withoutRows(PhaseTable::buildTemplate({}, {kLower, kUpper}), {});
    // No row depends on the norm or on options, so one text can serve all objects of this class.
    return text;
}

void HtmlReportVoltagePercentileBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const auto cells = [&](int selector) {
        QStringList texts;
        for (const int phase : kPhases)
            texts << norm.percentileValueText(selector, phase);
        return texts;
    };
    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("VOLTAGE PERCENTILES") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     norm.percentileCriteriaText());
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[V]"), reportText("[V]"));
    const QStringList lower = cells(kLowerPercentile);
    const QStringList upper = cells(kUpperPercentile);
    PhaseTable::insertRow(values, kLower, reportText("Voltage U1%"),
                          norm.percentileLimitText(kLowerPercentile), lower);
    PhaseTable::insertRow(values, kUpper, reportText("Voltage U99%"),
                          norm.percentileLimitText(kUpperPercentile), upper);
    // Joins the three lower and three upper cells, so that one marked cell among the six is enough
    // for the footnote.
    const QStringList shown = lower + upper;
    const bool exceeded = std::any_of(shown.cbegin(), shown.cend(), PhaseTable::isMarkedExceeded);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
    // The map is stored whole at the end, replacing whatever the block held before.
    mutableValues() = values;
}

} // namespace Reports
