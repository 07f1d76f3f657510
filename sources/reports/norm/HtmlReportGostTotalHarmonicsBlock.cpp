/*
 * Builds the K_U table of a GOST report from four rows: a share row and a value row for the normal
 * limit, and the same pair for the maximum limit, with a cell per phase. The constructor fills the
 * placeholder map through fillValues, while htmlTemplate supplies the markup, so row names and
 * uncertainty pairs have to agree between the two. Texts, limits and the tolerance verdict come
 * from ReportsNorm; the code here picks record, value type and phase and puts the results into
 * their rows.
 */
#include "HtmlReportGostTotalHarmonicsBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlGostUncertainty.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

constexpr int kColumns = 5;
constexpr int kThdOrder = 0;
// The harmonics records of the normal (required share) and of the maximum limit (all values).
constexpr int kNormalKey = 0;
constexpr int kMaximumKey = 1;
// fillValues cuts its cell lists into groups of three, so this list has to keep three entries, in
// the order of the phase labels.
const QList<int> kPhases = {1, 2, 4};
const QString kShareNormal = QStringLiteral("SHARE_NORMAL");
const QString kShareMaximum = QStringLiteral("SHARE_MAXIMUM");
const QString kValueNormal = QStringLiteral("VALUE_NORMAL");
const QString kValueMaximum = QStringLiteral("VALUE_MAXIMUM");

} // namespace

HtmlReportGostTotalHarmonicsBlock::HtmlReportGostTotalHarmonicsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostTotalHarmonicsBlock::htmlTemplate() const
{
    // Built once and shared by the objects of this class, which works because nothing in it
    // depends on the report.
    static const QString text = GostUncertainty::withRows(
        PhaseTable::withoutRows(
            PhaseTable::buildTemplate({kShareNormal, kShareMaximum}, {kValueNormal, kValueMaximum}),
            {}),
        {{3, "_HARMONICS_FACTOR"}});
    return text;
}

void HtmlReportGostTotalHarmonicsBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    const auto cells = [&](int valueType, int key) {
        QStringList texts;
        for (const int phase : kPhases)
            texts << norm.harmonicsValueText(valueType, kThdOrder, power, phase, key, 0);
        return texts;
    };
    // Phase 0 stands in place of an entry of kPhases here, as the share belongs to the whole
    // record. A text of 95 would turn the label into "factor (95% of measurements)".
    const QString required = norm.harmonicsValueText(Time, kThdOrder, power, 0, kNormalKey, 0);
    const QString all = norm.formatNumber(100, 2);
    const QString shareLabel = reportText("K<sub>U</sub> factor (%1% of measurements)");
    const QString valueLabel = reportText("K<sub>U</sub> factor (%1% value)");

    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("TOTAL HARMONIC DISTORTION") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     norm.harmonicsRequirementText(kNormalKey, power));
    values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                  reportText("Values out of tolerance"));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[%]"), reportText("[%]"));
    // Six texts: indexes 0 to 2 belong to the normal limit and 3 to 5 to the maximum limit, hence
    // mid(0, 3) and mid(3, 3) below.
    const QStringList shares = cells(InTolerance, kNormalKey) + cells(InTolerance, kMaximumKey);
    const QStringList statistics = cells(Maximum, kNormalKey) + cells(Maximum, kMaximumKey);
    PhaseTable::insertRow(values, kShareNormal, shareLabel.arg(required),
                          norm.harmonicsToleranceRangeText(kThdOrder, kNormalKey),
                          shares.mid(0, 3));
    PhaseTable::insertRow(values, kShareMaximum, shareLabel.arg(all),
                          norm.harmonicsToleranceRangeText(kThdOrder, kMaximumKey),
                          shares.mid(3, 3));
    PhaseTable::insertRow(values, kValueNormal, valueLabel.arg(required),
                          norm.harmonicsLimitText(kThdOrder, kNormalKey), statistics.mid(0, 3));
    PhaseTable::insertRow(values, kValueMaximum, valueLabel.arg(all),
                          norm.harmonicsLimitText(kThdOrder, kMaximumKey), statistics.mid(3, 3));
    // One failed check among the four combinations of record and value type decides the footnote
    // for the whole table; the && then skips the remaining calls.
    bool within = true;
    for (const int key : {kNormalKey, kMaximumKey}) {
        for (const int valueType : {InTolerance, Maximum})
            within = within && norm.thdWithinLimits(key, valueType, kPhases, power, 0);
    }
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(within), kColumns));
    GostUncertainty::insertValues(values, norm, {{3, "_HARMONICS_FACTOR"}});
    mutableValues() = values;
}

} // namespace Reports
