/*
 * Fills one flicker table for two quantities: the composer owns the layout and the filling, and
 * each derived block passes a set of member pointers that say which texts of the norm report to
 * read. The derived constructors start the filling, after the control data has been copied into
 * the base. The footnote is decided from the finished cell texts, so it has to come after both
 * value rows are read.
 */
#include "HtmlReportGostFlickerComposer.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlGostUncertainty.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

#include <algorithm>

namespace Reports {
namespace {

constexpr int kColumns = 5;
// Flicker values are read for all samples.
constexpr int kAllSamples = 3;
// The cells of a row follow this order, so it has to match the order of the three phase labels
// given to insertLabels.
const QList<int> kPhases = {1, 2, 4};
// The row keys name the rows in the template and again in insertRow; both places use these
// constants so that they cannot drift apart.
const QString kNormal = QStringLiteral("FLICKER_NORMAL");
const QString kMaximum = QStringLiteral("FLICKER_MAXIMUM");

} // namespace

// Does not fill the values itself: during base construction a virtual call would not reach the
// derived fillValues, so each derived constructor makes that call.
HtmlReportGostFlickerComposer::HtmlReportGostFlickerComposer(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
}

// One static template serves both derived blocks, so nothing that differs between Plt and Pst may
// go in here; their uncertainty kinds, 6 and 7, are used only when the values are inserted.
QString HtmlReportGostFlickerComposer::htmlTemplate() const
{
    // The Plt and Pst blocks print their uncertainty under the same keys.
    static const QString text = GostUncertainty::withRows(
        PhaseTable::withoutRows(PhaseTable::buildTemplate({}, {kNormal, kMaximum}), {}), {{0, ""}});
    return text;
}

void HtmlReportGostFlickerComposer::fillFlickerValues(const FlickerTexts& texts)
{
    const ReportsNorm& norm = *reportsNorm();
    // Reads one text per phase through the given member pointer. Both rows ask for the Maximum
    // entry; they differ only in the accessor passed in.
    const auto cells = [&](QString (ReportsNorm::*text)(int, int, int) const) {
        QStringList values;
        for (const int phase : kPhases)
            values << (norm.*text)(Maximum, phase, kAllSamples);
        return values;
    };
    // Phase 0 is used here instead of an entry of kPhases, as the required share is one text for
    // the whole table. It appears in the head text and in the label of the first row: with 95, the
    // Plt label reads "Plt 95% value".
    const QString required = (norm.*texts.valueText)(Time, 0, kAllSamples);
    const QString name = QLatin1String(texts.name);
    const QString title =
        reportText(texts.title) + QLatin1Char(' ') + AveragingFormater::toText(standardAveraging());

    QMap<QString, QString> values;
    insertHeadValues(values, title,
                     reportText("The %1 value reached by %2% of the values must not exceed the "
                                "normal limit; all values must stay below the maximum limit.")
                         .arg(name, required));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[-]"), reportText("[-]"));
    const QStringList normal = cells(texts.valueText);
    const QStringList maximum = cells(texts.secondaryValueText);
    PhaseTable::insertRow(values, kNormal,
                          name + QLatin1Char(' ') + reportText("%1% value").arg(required),
                          (norm.*texts.limitText)(kAllSamples), normal);
    PhaseTable::insertRow(values, kMaximum,
                          name + QLatin1Char(' ')
                              + reportText("%1% value").arg(norm.formatNumber(100, 2)),
                          (norm.*texts.secondaryLimitText)(kAllSamples), maximum);
    const QStringList shown = normal + maximum;
    // One marked cell among the six is enough. exceedFootnote expects the opposite sense, true
    // when all is within the limits, hence the negation below.
    const bool exceeded = std::any_of(shown.cbegin(), shown.cend(), PhaseTable::isMarkedExceeded);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
    GostUncertainty::insertValues(values, norm, {{texts.uncertaintyKind, ""}});
    mutableValues() = values;
}

HtmlReportGostFlickerPltBlock::HtmlReportGostFlickerPltBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportGostFlickerComposer(reportsNorm, control)
{
    fillValues();
}

void HtmlReportGostFlickerPltBlock::fillValues()
{
    // The initializers follow the member order of FlickerTexts. The value and secondary value
    // pointers have the same type, as do the two limit pointers, so a swapped pair would still
    // compile and put texts in the wrong row.
    fillFlickerValues({"FLICKER PLT", "Plt", &ReportsNorm::pltValueText,
                       &ReportsNorm::pltSecondaryValueText, &ReportsNorm::pltLimitText,
                       &ReportsNorm::pltSecondaryLimitText, 6});
}

HtmlReportGostFlickerPstBlock::HtmlReportGostFlickerPstBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportGostFlickerComposer(reportsNorm, control)
{
    fillValues();
}

void HtmlReportGostFlickerPstBlock::fillValues()
{
    fillFlickerValues({"FLICKER PST", "Pst", &ReportsNorm::pstValueText,
                       &ReportsNorm::pstSecondaryValueText, &ReportsNorm::pstLimitText,
                       &ReportsNorm::pstSecondaryLimitText, 7});
}

} // namespace Reports
