/*
 * Fills a two-row phase table with the TDD of the whole period: the share of measurements within
 * tolerance and the value compared with the limit. The constructor computes all texts once through
 * fillValues(), and the template only provides the places for them.
 */
#include "HtmlReportDoubleTDDBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

constexpr int kColumns = 5;
// The TDD of the whole period.
constexpr int kWholePeriodKey = 0;
const QList<int> kPhases = {1, 2, 4};
// Row names used both to build the template and to insert the values; a row is filled only if the
// two agree.
const QString kShare = QStringLiteral("TDD_SHARE");
const QString kValue = QStringLiteral("TDD_VALUE");

} // namespace

HtmlReportDoubleTDDBlock::HtmlReportDoubleTDDBlock(const ReportsNorm* reportsNorm,
                                                   const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportDoubleTDDBlock::htmlTemplate() const
{
    // Built once and shared by all blocks of this class, so nothing that depends on the norm or
    // power class may go into it.
    static const QString text =
        PhaseTable::withoutRows(PhaseTable::buildTemplate({kShare}, {kValue}), {});
    return text;
}

void HtmlReportDoubleTDDBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    const auto cells = [&](int valueType) {
        QStringList texts;
        for (const int phase : kPhases)
            texts << norm.tddValueText(valueType, kWholePeriodKey, phase, power);
        return texts;
    };
    // Read with phase 0, this is the percentage in the criterion and both row labels: 95 gives
    // "TDD (95% of measurements)" and "TDD 95% value".
    const QString required = norm.tddValueText(Time, kWholePeriodKey, 0, power);
    const QString range = norm.tddToleranceRangeText(kWholePeriodKey);
    QMap<QString, QString> values;
    insertHeadValues(values,
                     QStringLiteral("TDD ") + AveragingFormater::toText(standardAveraging()),
                     norm.criteriaText(required, range));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[%]"), reportText("[%]"));
    const QStringList share = cells(InTolerance);
    const QStringList statistic = cells(Maximum);
    PhaseTable::insertRow(
        values, kShare, QStringLiteral("TDD ") + reportText("(%1% of measurements)").arg(required),
        range, share);
    PhaseTable::insertRow(values, kValue,
                          QStringLiteral("TDD ") + reportText("%1% value").arg(required),
                          norm.tddLimitText(kWholePeriodKey), statistic);
    // Both rows must pass on all phases; one failure in either brings up the footnote.
    const bool within = norm.tddWithinLimits(kWholePeriodKey, InTolerance, kPhases, power, power)
        && norm.tddWithinLimits(kWholePeriodKey, Maximum, kPhases, power, power);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(within), kColumns));
    mutableValues() = values;
}

} // namespace Reports
