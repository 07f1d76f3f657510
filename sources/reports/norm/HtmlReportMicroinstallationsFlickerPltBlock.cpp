/*
 * Fills one phase table layout for two flicker quantities, Plt and Pst. Each public constructor
 * supplies a set of title, name and ReportsNorm member pointers, and the common protected
 * constructor stores it and fills the values at once. fillValues calls the norm only through these
 * pointers where the quantities differ, so both blocks share the template and the filling code.
 */
#include "HtmlReportMicroinstallationsFlickerPltBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

#include <algorithm>

namespace Reports {
namespace {

constexpr int kColumns = 5;
// Phase codes in column order; the cell lists built from them line up with the three phase labels.
const QList<int> kPhases = {1, 2, 4};
// Row keys that tie the template to the values: a row is filled only if htmlTemplate and
// fillValues use the same key.
const QString kShare = QStringLiteral("FLICKER_SHARE");
const QString kValue = QStringLiteral("FLICKER_VALUE");
const QString kMaximum = QStringLiteral("FLICKER_MAXIMUM");

} // namespace

// The initializer follows the member order of FlickerTexts. Several members have the same pointer
// type, so two swapped entries would still compile and show the wrong texts.
HtmlReportMicroinstallationsFlickerPltBlock::HtmlReportMicroinstallationsFlickerPltBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportMicroinstallationsFlickerPltBlock(
        reportsNorm, control,
        {"FLICKER PLT", "Plt", &ReportsNorm::pltValueText, &ReportsNorm::pltSecondaryValueText,
         &ReportsNorm::pltToleranceRangeText, &ReportsNorm::pltSecondaryToleranceRangeText,
         &ReportsNorm::pltLimitText, &ReportsNorm::pltSecondaryLimitText})
{
}

HtmlReportMicroinstallationsFlickerPltBlock::HtmlReportMicroinstallationsFlickerPltBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control,
    const FlickerTexts& texts)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
    , m_texts(texts)
{
    // m_texts has to be set before this call, which reads it. The call resolves to this class's
    // fillValues even while a Pst block is being built, and that suffices because the Pst class
    // does not override it.
    fillValues();
}

HtmlReportMicroinstallationsFlickerPstBlock::HtmlReportMicroinstallationsFlickerPstBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportMicroinstallationsFlickerPltBlock(
        reportsNorm, control,
        {"FLICKER PST", "Pst", &ReportsNorm::pstValueText, &ReportsNorm::pstSecondaryValueText,
         &ReportsNorm::pstToleranceRangeText, &ReportsNorm::pstSecondaryToleranceRangeText,
         &ReportsNorm::pstLimitText, &ReportsNorm::pstSecondaryLimitText})
{
}

QString HtmlReportMicroinstallationsFlickerPltBlock::htmlTemplate() const
{
    // Built once and used for Plt and Pst alike, since the quantity's name enters through the
    // values and not through the template.
    static const QString text =
        PhaseTable::withoutRows(PhaseTable::buildTemplate({kShare}, {kValue, kMaximum}), {});
    return text;
}

void HtmlReportMicroinstallationsFlickerPltBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // Collects one text per phase for the block's power class, calling whichever norm method the
    // pointer names.
    const auto cells = [&](QString (ReportsNorm::*text)(int, int, int) const, int valueType) {
        QStringList values;
        for (const int phase : kPhases)
            values << (norm.*text)(valueType, phase, power);
        return values;
    };
    // The required share is asked for with phase 0 instead of a single phase, and its text is
    // reused in the description and in two row labels.
    const QString required = (norm.*m_texts.valueText)(Time, 0, power);
    const QString name = QLatin1String(m_texts.name);
    const QString range = (norm.*m_texts.toleranceRangeText)(power);

    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText(m_texts.title) + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     norm.rangeCriteriaText(required, range,
                                            (norm.*m_texts.secondaryToleranceRangeText)(power)));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[-]"), reportText("[-]"));
    // The first two rows use the same norm method and differ only in the value type; the third row
    // takes its maximum from the secondary method.
    const QStringList share = cells(m_texts.valueText, InTolerance);
    const QStringList value = cells(m_texts.valueText, Maximum);
    const QStringList maximum = cells(m_texts.secondaryValueText, Maximum);
    // With a required text of 95 the untranslated Plt label reads "Plt (95% of measurements)".
    PhaseTable::insertRow(
        values, kShare, name + QLatin1Char(' ') + reportText("(%1% of measurements)").arg(required),
        range, share);
    PhaseTable::insertRow(values, kValue,
                          name + QLatin1Char(' ') + reportText("%1% value").arg(required),
                          (norm.*m_texts.limitText)(power), value);
    PhaseTable::insertRow(values, kMaximum,
                          name + QLatin1Char(' ')
                              + reportText("%1% value").arg(norm.formatNumber(100, 2)),
                          (norm.*m_texts.secondaryLimitText)(power), maximum);
    // The footnote covers all nine cells, three rows of three phases, so one marked cell is
    // enough. exceedFootnote takes the opposite sense, true when nothing is exceeded.
    const QStringList shown = share + value + maximum;
    const bool exceeded = std::any_of(shown.cbegin(), shown.cend(), PhaseTable::isMarkedExceeded);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
    mutableValues() = values;
}

} // namespace Reports
