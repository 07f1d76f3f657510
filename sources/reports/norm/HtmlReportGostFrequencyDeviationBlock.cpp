/*
 * Builds the frequency deviation table: two rows with the share of values out of tolerance, one
 * for each band, then a "Measurements" heading and two rows with the highest and lowest value. The
 * template functions produce placeholders and running page-break markers, and fillValues supplies
 * the texts under the same names. Template and values meet only through these names, so the row
 * names, the inserted keys and the uncertainty suffix must be changed together. All values are
 * read for the power class of the control data, which is why the constructor copies that data
 * before it fills.
 */
#include "HtmlReportGostFrequencyDeviationBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlGostUncertainty.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

// The template also has this count written out, as the three cells made by row and as the colspan
// of the "Measurements" heading.
constexpr int kColumns = 3;
// The band index is passed to the norm report for values, tolerance ranges and limits alike, so a
// value and its tolerance must use the same constant.
constexpr int kNormalBand = 0;
constexpr int kMaximumBand = 1;
// Value rows of the table: the placeholder name of each.
const QStringList kShareRows = {QStringLiteral("NORMAL"), QStringLiteral("MAXIMUM")};
// Each name gives three placeholders: HIGHEST becomes ##LABEL_HIGHEST##,
// ##VALUE_TOLERANCE_HIGHEST## and ##VALUE_HIGHEST##. fillValues spells them out in full, so
// renaming an entry here would leave its cells without a text.
const QStringList kExtremeRows = {QStringLiteral("HIGHEST"), QStringLiteral("LOWEST")};

// The first cell has its own class; the other two share one and are centred. The number is padded
// to two digits, so 4 gives the marker INFO_04=014.
QString row(const QString& rowClass, const QString& first, const QString& firstClass,
            const QString& second, const QString& third, const QString& otherClass, int number)
{
    const QString centred = QStringLiteral("align=\"center\" class=\"%1\"").arg(otherClass);
    return templateRow(rowClass,
                       templateCell(QStringLiteral("class=\"%1\"").arg(firstClass), first)
                           + templateCell(centred, second) + templateCell(centred, third),
                       QStringLiteral("INFO_%1=014").arg(number, 2, 10, QLatin1Char('0')));
}

// Advances the caller's number once per name and leaves it at the next free one, so the caller can
// go on numbering after the rows.
QString valueRows(const QStringList& names, int& number)
{
    QString text;
    for (const QString& name : names) {
        text += row(QString(), QStringLiteral("##LABEL_%1##").arg(name), QStringLiteral("label"),
                    QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name),
                    QStringLiteral("##VALUE_%1##").arg(name), QStringLiteral("value"), number++);
    }
    return text;
}

QString buildTemplate()
{
    // The two header rows below take 4 and 5 as fixed numbers, so the counted rows begin at 6. The
    // share rows get 6 and 7, the heading 8, the extreme rows 9 and 10, and the closing marker 11.
    int number = 6;
    // ##LABEL_MARKER## stands between table rows and outside any cell, because fillValues replaces
    // it with the result of footnoteRow and not with plain cell text.
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + reportHeadRows(kColumns) + QStringLiteral("##LABEL_MARKER##")
        + row(QStringLiteral("darkbgrow"), QStringLiteral("##LABEL_PARAMETER##"),
              QStringLiteral("param"), QStringLiteral("##LABEL_TOLERANCE##"),
              QStringLiteral("##LABEL_TOLERANCE_VALUES##"), QStringLiteral("tolerance"), 4)
        + row(QStringLiteral("lightgrayrow"), QStringLiteral("##LABEL_UNIT##"),
              QStringLiteral("unit"), QStringLiteral("##LABEL_HZ##"),
              QStringLiteral("##LABEL_PERCENT##"), QStringLiteral("tolerance"), 5);
    // Each row takes the next marker number, in the order of the text.
    text += valueRows(kShareRows, number);
    // This row has a LITE marker where the value rows have INFO, but it draws its number from the
    // same sequence.
    text += templateRow(QString(),
                        templateCell(QStringLiteral("colspan=\"3\" class=\"t2\""),
                                     QStringLiteral("##LABEL_MEASUREMENTS##")),
                        QStringLiteral("LITE_%1=016").arg(number, 2, 10, QLatin1Char('0')));
    ++number;
    text += valueRows(kExtremeRows, number);
    return text
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_%1=016 -->")
              .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

HtmlReportGostFrequencyDeviationBlock::HtmlReportGostFrequencyDeviationBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportGostFrequencyDeviationBlock::htmlTemplate() const
{
    // The uncertainty entry, kind 1 with its suffix, is repeated in fillValues; the two must stay
    // equal for the added rows to get their texts.
    static const QString text = GostUncertainty::withRows(buildTemplate(), {{1, "_FREQUENCY"}});
    return text;
}

void HtmlReportGostFrequencyDeviationBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    // Still holds its %1: arg returns a new string, so the same pattern serves the normal row with
    // the required share and the maximum row with 100.
    const QString label = reportText("Frequency deviation (%1% of measurements)");
    const QString all = norm.formatNumber(100, 2);

    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("FREQUENCY DEVIATION") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     norm.frequencyCriteriaText(power));
    values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                  reportText("Values out of tolerance"));
    values.insert(QStringLiteral("##LABEL_HZ##"), reportText("[Hz]"));
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    // The order matters, as the texts are taken out by index below: the out-of-tolerance share of
    // the normal band, that of the maximum band, then the highest and the lowest value. Both
    // extremes are read with the maximum band.
    const QStringList texts = {norm.frequencyPercentText(kNormalBand, InTolerance, false, power),
                               norm.frequencyPercentText(kMaximumBand, InTolerance, false, power),
                               norm.frequencyPercentText(kMaximumBand, Maximum, false, power),
                               norm.frequencyPercentText(kMaximumBand, Minimum, false, power)};
    // The Time entry of the normal band supplies the percentage in the label; with 95 the text
    // reads "Frequency deviation (95% of measurements)".
    values.insert(QStringLiteral("##LABEL_NORMAL##"),
                  label.arg(norm.frequencyPercentText(kNormalBand, Time, false, power)));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_NORMAL##"),
                  norm.frequencyToleranceRangeText(kNormalBand, power));
    values.insert(QStringLiteral("##VALUE_NORMAL##"), texts.at(0));
    values.insert(QStringLiteral("##LABEL_MAXIMUM##"), label.arg(all));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_MAXIMUM##"),
                  norm.frequencyToleranceRangeText(kMaximumBand, power));
    values.insert(QStringLiteral("##VALUE_MAXIMUM##"), texts.at(1));
    values.insert(QStringLiteral("##LABEL_HIGHEST##"),
                  reportText("Maximum") + QLatin1Char(' ')
                      + reportText("(%1% of measurements)").arg(all));
    // An extreme is set against a single limit, the upper one here and the lower one for the
    // lowest value, whereas the share rows show the whole range.
    values.insert(QStringLiteral("##VALUE_TOLERANCE_HIGHEST##"),
                  norm.frequencyUpperLimitText(kMaximumBand));
    values.insert(QStringLiteral("##VALUE_HIGHEST##"), texts.at(2));
    values.insert(QStringLiteral("##LABEL_LOWEST##"),
                  reportText("Minimum") + QLatin1Char(' ')
                      + reportText("(%1% of measurements)").arg(all));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_LOWEST##"),
                  norm.frequencyLowerLimitText(kMaximumBand));
    values.insert(QStringLiteral("##VALUE_LOWEST##"), texts.at(3));
    // The four checks use the same pairs of band and entry as the four texts above, so the
    // footnote speaks for exactly the values shown. One failed check is enough to make it false; a
    // further value row needs its own check here.
    const bool within = norm.frequencyWithinLimitsOrMissing(kNormalBand, InTolerance, power)
        && norm.frequencyWithinLimitsOrMissing(kMaximumBand, InTolerance, power)
        && norm.frequencyWithinLimitsOrMissing(kMaximumBand, Maximum, power)
        && norm.frequencyWithinLimitsOrMissing(kMaximumBand, Minimum, power);
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(within), kColumns));
    GostUncertainty::insertValues(values, norm, {{1, "_FREQUENCY"}});
    // Replaces the whole map in one step, so filling again leaves no entry of an earlier run
    // behind.
    mutableValues() = values;
}

} // namespace Reports
