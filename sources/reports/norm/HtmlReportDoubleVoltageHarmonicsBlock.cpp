/*
 * Builds the voltage harmonics tables of the norm report as HTML. The constructor fills the map of
 * labels and titles; html() then asks htmlTemplate() for the full text, drops the 100 % tables
 * unless the norm kind is the micro-installations one, and fills the remaining placeholders. The
 * template comes from the layout shared with the current block, with small edits, and the rows
 * take their texts from ReportsNorm. Band and day are passed down as arguments, so one set of row
 * and header methods serves the standard part, the day parts and the data-averaging part.
 */
#include "HtmlReportDoubleVoltageHarmonicsBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlReportDoubleHarmonicsLayout.h"
#include "NormReportKind.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {
namespace {

using Layout = HtmlReportDoubleHarmonicsLayout;

constexpr int kRowsWithoutSync = 25;
constexpr int kLastRequirementBand = 3;
constexpr int kAllSamples = 3;
// Selects which figure harmonicsValueText() returns, as do kMaximum and kRequiredShare.
// kAllSamples has the same value as kRequiredShare but goes to harmonicsCriteriaText(), so the two
// are not interchangeable.
constexpr int kShareWithinTolerance = 0;
constexpr int kMaximum = 1;
constexpr int kRequiredShare = 3;
// Phase codes, one bit per phase, in the column order of the table; 0 is passed where a text
// belongs to no single phase.
const QList<int> kPhases = {1, 2, 4};
const QString kDescriptionKey = QStringLiteral("##LABEL_DESCRIPTION##");

// The voltage block's templates differ from the current block's in a few placeholders and
// markers: each part has its own 100 % header, the last marker allows a page break, and the
// head rows have no coefficient section.
QString mainTemplate()
{
    QString text = Layout::currentMainTemplate();
    text.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC100##"),
                 QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC100_STD##"));
    text.replace(QStringLiteral("<!-- PAGE_BREAK_INFO_05=016 -->"),
                 QStringLiteral("<!-- PAGE_BREAK_LITE_05=016 -->"));
    return text;
}

// Renames the description placeholder to kDescriptionKey, the text that describedHeader() later
// looks up. Both edits match exact text, so a changed wording in the shared template makes them do
// nothing, without an error.
QString headerTemplate()
{
    QString text = Layout::currentHeaderTemplate();
    text.replace(QStringLiteral("##LABEL_DESCRIPTION_STD##"), kDescriptionKey);
    text.remove(QStringLiteral("##HARMONICS_ADDITION_START####HARMONICS_ADDITION####"
                               "HARMONICS_ADDITION_STOP##"));
    return text;
}

} // namespace

HtmlReportDoubleVoltageHarmonicsBlock::HtmlReportDoubleVoltageHarmonicsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

int HtmlReportDoubleVoltageHarmonicsBlock::reportKind() const
{
    return reportsNorm()->reportsData()->dataSet()->reportKind();
}

void HtmlReportDoubleVoltageHarmonicsBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const QString title = reportText("VOLTAGE HIGHER ORDER HARMONICS") + QStringLiteral(" ");
    QMap<QString, QString> values =
        Layout::standardValues(title + AveragingFormater::toText(standardAveraging()),
                               {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()});
    // The day count is passed for IEEE 519 alone and must follow the same condition as in
    // htmlTemplate(), or the day titles and the day parts would differ in number.
    const int kind = reportKind();
    Layout::addDataPartTitles(values, kind, title, dataAveraging(),
                              kind == NormKind_Ieee519 ? norm.evaluatedDayCount() : 0);
    mutableValues() = values;
}

int HtmlReportDoubleVoltageHarmonicsBlock::firstRowIndex() const
{
    return 0;
}

// Without sync the bound is 25, so the rows run over indexes 0 to 24: the THD, then harmonics 2 to
// 25. Otherwise the order count of voltageHarmonics(0) decides.
int HtmlReportDoubleVoltageHarmonicsBlock::rowIndexBound() const
{
    const ReportsDataSet* set = reportsNorm()->reportsData()->dataSet();
    if (set->hasFrequencyNoSync())
        return kRowsWithoutSync;
    return set->voltageHarmonics(0)->orderCount();
}

QString HtmlReportDoubleVoltageHarmonicsBlock::tableRows(bool statistics, int band, int day) const
{
    const int bound = rowIndexBound();
    return Layout::tableRows(firstRowIndex(), bound, [&](int index) {
        return tableRow(index, bound, statistics, band, day);
    });
}

QString HtmlReportDoubleVoltageHarmonicsBlock::tableRow(int index, int bound, bool statistics,
                                                        int band, int day) const
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // The required share is read with phase 0 and day 0, because one row label serves all phase
    // columns and is the same for each day.
    const QString share = norm.harmonicsValueText(kRequiredShare, index, power, 0, band, 0);
    const QString tolerance = statistics ? norm.harmonicsToleranceRangeText(index, band)
                                         : norm.harmonicsLimitText(index, band);
    QStringList phaseValues;
    for (const int phase : kPhases)
        phaseValues << norm.harmonicsValueText(statistics ? kShareWithinTolerance : kMaximum, index,
                                               power, phase, band, day);
    return Layout::row(index, bound, Layout::rowLabel(false, statistics, index, share), tolerance,
                       phaseValues);
}

QString HtmlReportDoubleVoltageHarmonicsBlock::markerText(int band, int day) const
{
    const ReportsNorm& norm = *reportsNorm();
    return norm.exceedFootnote(
        norm.harmonicsWithinLimits(band, kShareWithinTolerance, kPhases, powerClass(), day));
}

QString HtmlReportDoubleVoltageHarmonicsBlock::descriptionText(int band, quint8 averaging) const
{
    const ReportsNorm& norm = *reportsNorm();
    if (reportKind() == NormKind_Microinstallations) {
        if (band >= 0 && band <= kLastRequirementBand)
            return norm.harmonicsRequirementText(band, powerClass());
        return QString();
    }
    if (band == 0 || band == 2)
        return norm.harmonicsCriteriaText(kAllSamples, averaging, band);
    return QString();
}

bool HtmlReportDoubleVoltageHarmonicsBlock::hides100PercentTables() const
{
    return reportKind() != NormKind_Microinstallations;
}

QString HtmlReportDoubleVoltageHarmonicsBlock::describedHeader(int band, quint8 averaging,
                                                               int day) const
{
    const QString header =
        Layout::header(headerTemplate(), reportText("Statistics"),
                       reportText("Values within tolerance"), reportText("Tolerance"));
    const QString description =
        descriptionText(band, averaging) + footnoteRow(markerText(band, day), Layout::kColumns);
    return Layout::describedHeader(header, kDescriptionKey, description);
}

QString HtmlReportDoubleVoltageHarmonicsBlock::measurementsHeader() const
{
    QString header = Layout::header(headerTemplate(), reportText("Measurements"),
                                    reportText("Value"), reportText("Threshold"));
    // The measurements table has no description, so the description row and the page-break marker
    // with its height go together. The literal has to match the shared header and kDescriptionKey
    // character for character; otherwise the removal finds nothing and the row stays.
    header.remove(QStringLiteral("<tr><td colspan=\"5\">##LABEL_DESCRIPTION##</td></tr>"));
    header.remove(QStringLiteral("<!-- PAGE_BREAK_INFO_02=##DESCRIPTION_HEIGHT## -->"));
    return header;
}

QString HtmlReportDoubleVoltageHarmonicsBlock::htmlTemplate() const
{
    const quint8 standard = standardAveraging();
    const quint8 data = dataAveraging();
    const int kind = reportKind();
    const int days = kind == NormKind_Ieee519 ? reportsNorm()->evaluatedDayCount() : 0;
    const auto rows = [this](bool statistics, int band, int day) {
        return tableRows(statistics, band, day);
    };

    const QString main = mainTemplate();
    QString result = replacePlaceholders(main);
    // The data parts are made from main, whose placeholders are still open, and not from result,
    // where the first pass has already put the values in. The callback fills each part.
    result += Layout::dataParts(main, kind, days,
                                [this](const QString& part) { return replacePlaceholders(part); });
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95_STD##"),
                   describedHeader(0, standard, 0));
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC100_STD##"),
                   describedHeader(1, standard, 0));
    // Runs for IEEE 519 only, since days is 0 for the other kinds. With two days it fills the
    // sections of daySuffix(0) and daySuffix(1), each from bands 2 and 3 of its own day.
    for (int day = 0; day < days; ++day) {
        const QString suffix = Layout::daySuffix(day);
        result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95%1##").arg(suffix),
                       describedHeader(2, data, day));
        Layout::replaceRowSets(result, suffix, 2, 3, day, rows);
    }
    if (kind == NormKind_Microinstallations) {
        result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC95_ADD##"),
                       describedHeader(2, data, 0));
        result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_STATISTIC100_ADD##"),
                       describedHeader(3, data, 0));
        Layout::replaceRowSets(result, QStringLiteral("_ADD"), 2, 3, 0, rows);
    }
    result.replace(QStringLiteral("##HEADER_OF_TEMPLATE_MEASURMENTS##"), measurementsHeader());
    Layout::replaceRowSets(result, QStringLiteral("_STD"), 0, 1, 0, rows);
    return result;
}

QString HtmlReportDoubleVoltageHarmonicsBlock::html() const
{
    // The headers and rows were inserted after the first replacement pass, so any placeholders
    // they brought in are filled by the second pass at the end of this method.
    QString text = htmlTemplate();
    Layout::remove100PercentTables(text, hides100PercentTables());
    return replacePlaceholders(text);
}

} // namespace Reports
