/*
 * Builds the HTML of the current harmonics tables by filling placeholders in several passes. The
 * constructor stores titles and column labels in the value map; html() then takes every part with
 * its headers and rows from htmlTemplate(), cuts the sections that the norm kind does not show and
 * runs the value map over the text once more. The norm kind, read from the data set, decides which
 * parts exist, which harmonics they list and which sections stay. Cell texts, limits and footnotes
 * come from ReportsNorm, templates and text edits from the shared layout class.
 */
#include "HtmlReportDoubleCurrentHarmonicsBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlReportDoubleHarmonicsLayout.h"
#include "NormReportKind.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "Vtl15CmgMap.h"

namespace Reports {
namespace {

using Layout = HtmlReportDoubleHarmonicsLayout;

constexpr int kRowsMicroinstallations = 25;
constexpr int kRowsFrequencyIntervals = 40;
constexpr int kRowsIeee519 = 50;
constexpr int kRowsOther = 25;
constexpr int kShareWithinTolerance = 0;
constexpr int kMaximum = 1;
constexpr int kRequiredShare = 3;
constexpr int kCoefficientDecimals = 2;
// Phase arguments for ReportsNorm, not column numbers: the third one is 4. Their order in the list
// fixes the order of the cells, since Layout::row() puts the first text under L1, the second under
// L2 and the third under L3.
const QList<int> kPhases = {1, 2, 4};

// The row index bound of the norm kinds whose tables are longer or shorter than the others.
const Vtl15::Vtl15CmgMap<int, int>& rowBoundTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(NormKind_FrequencyInterval, kRowsFrequencyIntervals)
        << qMakePair(NormKind_OddHarmonicsLimits, kRowsFrequencyIntervals)
        << qMakePair(NormKind_Microinstallations, kRowsMicroinstallations)
        << qMakePair(NormKind_Ieee519, kRowsIeee519);
    return table;
}

QString currentText(double amperes)
{
    return QStringLiteral("%1").arg(amperes, 0, 'f', kCoefficientDecimals);
}

} // namespace

HtmlReportDoubleCurrentHarmonicsBlock::HtmlReportDoubleCurrentHarmonicsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // The call is virtual, but inside this constructor it runs this class's version even while a
    // derived block is being built. Both bases are complete by now, which fillValues() relies on
    // for the norm and the averagings.
    fillValues();
}

int HtmlReportDoubleCurrentHarmonicsBlock::reportKind() const
{
    return reportsNorm()->reportsData()->dataSet()->reportKind();
}

void HtmlReportDoubleCurrentHarmonicsBlock::fillValues()
{
    const QString title = reportText("CURRENT HIGHER ORDER HARMONICS") + QStringLiteral(" ");
    const QString standardTitle = title + AveragingFormater::toText(standardAveraging());
    QMap<QString, QString> values = Layout::standardValues(
        standardTitle, {reportText("L1"), reportText("L2"), reportText("L3")});
    values.insert(QStringLiteral("##TITLE_AVERANGE_ADDLIM##"), standardTitle);
    values.insert(QStringLiteral("##TITLE_HEIGHT_ADDLIM##"), Layout::titleHeight(standardTitle));
    // The day count must be the one htmlTemplate() uses: each day part looks for title keys with
    // its own day number and would find none for a day left out here.
    const int kind = reportKind();
    Layout::addDataPartTitles(values, kind, title, dataAveraging(),
                              kind == NormKind_Ieee519 ? reportsNorm()->evaluatedDayCount() : 0);
    mutableValues() = values;
}

int HtmlReportDoubleCurrentHarmonicsBlock::firstRowIndex() const
{
    // Starting at 1 leaves out the THD row. IEEE 519 with bound 50 runs from index 1 to 49,
    // harmonics 2 to 50; a kind without a bound of its own runs from 0 to 24, the THD and
    // harmonics 2 to 25.
    const int kind = reportKind();
    return kind == NormKind_OddHarmonicsLimits || kind == NormKind_Ieee519 ? 1 : 0;
}

int HtmlReportDoubleCurrentHarmonicsBlock::rowIndexBound() const
{
    return rowBoundTable().value(reportKind(), kRowsOther);
}

QString HtmlReportDoubleCurrentHarmonicsBlock::tableRows(bool statistics, int band, int day) const
{
    const int bound = rowIndexBound();
    return Layout::tableRows(firstRowIndex(), bound, [&](int index) {
        return tableRow(index, bound, statistics, band, day);
    });
}

QString HtmlReportDoubleCurrentHarmonicsBlock::tableRow(int index, int bound, bool statistics,
                                                        int band, int day) const
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    const QString share = norm.currentHarmonicsValueText(kRequiredShare, index, 0, band, power, 0);
    // A statistics row sets the share within tolerance against the tolerance range, a measurements
    // row the maximum against the limit. This choice and the value type in the loop below depend
    // on the same flag and must change together.
    const QString tolerance = statistics ? norm.currentHarmonicsToleranceRangeText(index, band)
                                         : norm.currentHarmonicsLimitText(index, band);
    QStringList phaseValues;
    for (const int phase : kPhases)
        phaseValues << norm.currentHarmonicsValueText(statistics ? kShareWithinTolerance : kMaximum,
                                                      index, phase, band, power, day);
    return Layout::row(index, bound, Layout::rowLabel(true, statistics, index, share), tolerance,
                       phaseValues);
}

QString HtmlReportDoubleCurrentHarmonicsBlock::markerText(int band, int day) const
{
    const ReportsNorm& norm = *reportsNorm();
    // Checks the same row range that tableRows() prints, so the footnote cannot stem from a
    // harmonic that the table does not list. Only the shares count here, not the maxima.
    return norm.exceedFootnote(norm.currentHarmonicsWithinLimits(
        band, kShareWithinTolerance, kPhases, powerClass(), day, firstRowIndex(), rowIndexBound()));
}

QString HtmlReportDoubleCurrentHarmonicsBlock::toleranceValuesLabel() const
{
    if (reportsNorm()->reportsData()->dataSet()->hasOddHarmonicsLimits())
        return reportText("Values within tolerance for I<sub>SC</sub>/I<sub>L</sub>");
    return reportText("Values within tolerance");
}

bool HtmlReportDoubleCurrentHarmonicsBlock::hides100PercentTables() const
{
    return reportKind() != NormKind_Microinstallations;
}

bool HtmlReportDoubleCurrentHarmonicsBlock::hidesCoefficientTable() const
{
    const ReportsDataSet* set = reportsNorm()->reportsData()->dataSet();
    // Frequency intervals alone drop the coefficient rows. With odd harmonic limits they stay,
    // because the column label from toleranceValuesLabel() then refers to the current ratio shown
    // in them.
    return set->hasFrequencyInterval() && !set->hasOddHarmonicsLimits();
}

QString HtmlReportDoubleCurrentHarmonicsBlock::statisticsHeader(double loadCurrent) const
{
    const double shortCircuit =
        reportsNorm()->reportsData()->dataSet()->currentHarmonicsTotal()->shortCircuitCurrent();
    QString coefficients = Layout::coefficientTemplate();
    // A load current of exactly zero gives the no-value text instead of a division; otherwise 1000
    // A over 80 A is printed as 12.50.
    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral("##TDD_COEFS_PARAMETER##"), reportText("Parameter")},
        {QStringLiteral("##TDD_COEFS_I_SC_LABEL##"), reportText("I<sub>SC</sub>")},
        {QStringLiteral("##TDD_COEFS_I_L_LABEL##"), reportText("I<sub>L</sub>")},
        {QStringLiteral("##TDD_COEFS_I_SC_I_L_LABEL##"),
         reportText("I<sub>SC</sub>/I<sub>L</sub>")},
        {QStringLiteral("##TDD_COEFS_UNIT##"), reportText("Unit")},
        {QStringLiteral("##UNIT_AMPERE##"), reportText("[A]")},
        {QStringLiteral("##UNIT_NONE##"), reportText("[-]")},
        {QStringLiteral("##TDD_COEFS_VALUES##"), reportText("Values")},
        {QStringLiteral("##TDD_VALUE_I_SC##"), currentText(shortCircuit)},
        {QStringLiteral("##TDD_VALUE_I_L##"), currentText(loadCurrent)},
        {QStringLiteral("##TDD_VALUE_I_SC_I_L##"),
         loadCurrent == 0.0 ? reportNoValueText() : currentText(shortCircuit / loadCurrent)},
    };
    for (const auto& text : texts)
        coefficients.replace(text.first, text.second);
    QString header = Layout::header(Layout::currentHeaderTemplate(), reportText("Statistics"),
                                    toleranceValuesLabel(), reportText("Tolerance"));
    header.replace(QStringLiteral("##HARMONICS_ADDITION##"), coefficients);
    return header;
}

QString HtmlReportDoubleCurrentHarmonicsBlock::measurementsHeader() const
{
    QString header = Layout::header(Layout::currentHeaderTemplate(), reportText("Measurements"),
                                    reportText("Value"), reportText("Threshold"));
    // These strings must match the header template character for character. If only the template
    // changes, nothing is removed and the description placeholder stays in the measurements
    // tables.
    header.remove(QStringLiteral("<tr><td colspan=\"5\">##LABEL_DESCRIPTION_STD##</td></tr>"));
    header.remove(QStringLiteral("<!-- PAGE_BREAK_INFO_02=##DESCRIPTION_HEIGHT## -->"));
    header.remove(QStringLiteral("##HARMONICS_ADDITION##"));
    return header;
}

QString HtmlReportDoubleCurrentHarmonicsBlock::describedHeader(double loadCurrent, int band,
                                                               quint8 averaging, int day) const
{
    // The footnote is joined to the criterion before the height is computed, so the height in the
    // page break marker covers both.
    const QString description = reportsNorm()->currentHarmonicsCriteriaText(averaging, band)
        + footnoteRow(markerText(band, day), Layout::kColumns);
    return Layout::describedHeader(statisticsHeader(loadCurrent),
                                   QStringLiteral("##LABEL_DESCRIPTION_STD##"), description);
}

QString HtmlReportDoubleCurrentHarmonicsBlock::htmlTemplate() const
{
    const ReportsDataCurrentHarmonics* record =
        reportsNorm()->reportsData()->dataSet()->currentHarmonicsTotal();
    const double firstLoad = record->loadCurrentFirst();
    const double secondLoad = record->loadCurrentSecond();
    const quint8 standard = standardAveraging();
    const quint8 data = dataAveraging();
    const int kind = reportKind();
    const int days = kind == NormKind_Ieee519 ? reportsNorm()->evaluatedDayCount() : 0;
    const auto rows = [this](bool statistics, int band, int day) {
        return tableRows(statistics, band, day);
    };

    // The unfilled template is kept beside the result because partCopy() needs the title
    // placeholders with "_STD", which the first pass has already replaced in the result.
    const QString mainTemplate = Layout::currentMainTemplate();
    QString result = replacePlaceholders(mainTemplate);
    const auto apply = [this](const QString& part) { return replacePlaceholders(part); };
    if (kind == NormKind_Ieee519)
        result += apply(Layout::partCopy(mainTemplate, QStringLiteral("_ADDLIM")));
    result += Layout::dataParts(mainTemplate, kind, days, apply);
    // From here on the text holds all parts, so one replace fills a placeholder without a part
    // suffix, such as the measurements header, in each of them. Doing this before the parts are
    // appended would leave theirs open.
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95_STD##"),
                   describedHeader(firstLoad, 0, standard, 0));
    if (kind == NormKind_Ieee519) {
        result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95_ADDLIM##"),
                       describedHeader(firstLoad, 4, standard, 0));
        for (int day = 0; day < days; ++day) {
            // Day parts take the second load current and their own day index; the standard and
            // additional-limit parts take the first load current and day 0.
            const QString suffix = Layout::daySuffix(day);
            result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95%1##").arg(suffix),
                           describedHeader(secondLoad, 2, data, day));
            Layout::replaceRowSets(result, suffix, 2, 3, day, rows);
        }
    } else if (kind == NormKind_Microinstallations) {
        result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95_ADD##"),
                       describedHeader(firstLoad, 2, data, 0));
        Layout::replaceRowSets(result, QStringLiteral("_ADD"), 2, 3, 0, rows);
    }
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC100##"),
                   Layout::describedHeader(statisticsHeader(firstLoad),
                                           QStringLiteral("##LABEL_DESCRIPTION_STD##"),
                                           footnoteRow(markerText(1, 0), Layout::kColumns)));
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_MEASURMENTS##"), measurementsHeader());
    Layout::replaceRowSets(result, QStringLiteral("_STD"), 0, 1, 0, rows);
    if (kind == NormKind_Ieee519)
        Layout::replaceRowSets(result, QStringLiteral("_ADDLIM"), 4, 5, 0, rows);
    return result;
}

QString HtmlReportDoubleCurrentHarmonicsBlock::html() const
{
    QString text = htmlTemplate();
    Layout::remove100PercentTables(text, hides100PercentTables());
    removeHtmlSection(text, QStringLiteral("##HARMONICS_ADDITION_START##"),
                      QStringLiteral("##HARMONICS_ADDITION_STOP##"), hidesCoefficientTable());
    // The headers inserted by htmlTemplate() bring placeholders for the parameter, phase and unit
    // labels that were not yet in the text during its own pass, so the value map has to be applied
    // again.
    return replacePlaceholders(text);
}

} // namespace Reports
