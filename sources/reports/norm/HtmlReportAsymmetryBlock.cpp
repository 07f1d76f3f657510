/*
 * Builds the voltage unbalance table, with share rows above and measurement rows below, for the
 * ordinary, micro-installation and GOST reports. The variants pass their row texts and the kind of
 * description to one protected constructor, which stores them and then fills the values map from
 * the norm and its data set. On rendering, html takes the template of the actual class, cuts the
 * rows of bands that do not apply and substitutes the values. The data set is read both at
 * construction and in html, so it must be present and unchanged in between for the footnote to
 * match the rows shown.
 */
#include "HtmlReportAsymmetryBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlGostUncertainty.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {
namespace {

// Width of the table for the head rows and the footnote. The "Measurements" row in the template
// spells out its own colspan of 3 and has to change with it.
constexpr int kColumns = 3;
// This and the next two constants select which figure of a band is read; the first two also serve
// as the value type in the limit check.
constexpr int kShareWithinTolerance = 0;
constexpr int kStatistic = 1;
constexpr int kRequiredShare = 3;
// Band numbers: the first is the band that a required share of the values must meet, the second
// the one for all values.
constexpr int kRequiredBand = 0;
constexpr int kAllValuesBand = 1;

const QString kAllValuesStart = QStringLiteral("##ALL_VALUES_START##");
const QString kAllValuesStop = QStringLiteral("##ALL_VALUES_STOP##");
// This pair stands twice in the template, around the ZERO row and around the ZERO_MAX row, and the
// single call in html has to deal with both.
const QString kZeroStart = QStringLiteral("##ZERO_SEQUENCE_START##");
const QString kZeroStop = QStringLiteral("##ZERO_SEQUENCE_STOP##");

// Makes the three cells of a row from its name: ZERO gives "##LABEL_ZERO##",
// "##VALUE_TOLERANCE_ZERO##" and "##VALUE_ZERO##". The row number is padded to two digits, so 6
// becomes "INFO_06=014", where 014 is the line of 14 units that the row markers count.
QString valueRow(const QString& name, int number)
{
    const QString centred = QStringLiteral("align=\"center\" class=\"value\"");
    return templateRow(
        QString(),
        templateCell(QStringLiteral("class=\"label\""), QStringLiteral("##LABEL_%1##").arg(name))
            + templateCell(centred, QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name))
            + templateCell(centred, QStringLiteral("##VALUE_%1##").arg(name)),
        QStringLiteral("INFO_%1=014").arg(number, 2, 10, QLatin1Char('0')));
}

// Makes two rows, the column heads and the units, and so uses up two row numbers: called with 4 it
// takes 04 and 05, and the next value row starts at 06.
QString columnRows(const QString& second, const QString& third, int number)
{
    const QString centred = QStringLiteral("align=\"center\" class=\"tolerance\"");
    return templateRow(QStringLiteral("darkbgrow"),
                       templateCell(QStringLiteral("class=\"param\""),
                                    QStringLiteral("##LABEL_PARAMETER##"))
                           + templateCell(centred, second) + templateCell(centred, third),
                       QStringLiteral("INFO_%1=014").arg(number, 2, 10, QLatin1Char('0')))
        + templateRow(
               QStringLiteral("lightgrayrow"),
               templateCell(QStringLiteral("class=\"unit\""), QStringLiteral("##LABEL_UNIT##"))
                   + templateCell(centred, QStringLiteral("##LABEL_PERCENT##"))
                   + templateCell(centred, QStringLiteral("##LABEL_PERCENT##")),
               QStringLiteral("INFO_%1=014").arg(number + 1, 2, 10, QLatin1Char('0')));
}

// The row numbers run on through the optional rows, so a cut section leaves a gap: without the
// all-values row, 06 is followed by 08. A row inserted in the middle means renumbering those after
// it, including the fixed markers 09 and 14.
QString buildTemplate()
{
    return QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + QStringLiteral("<tr><td>") + reportTableStart() + reportHeadRows(kColumns)
        + QStringLiteral("##LABEL_MARKER##")
        + columnRows(QStringLiteral("##LABEL_TOLERANCE##"),
                     QStringLiteral("##LABEL_TOLERANCE_VALUES##"), 4)
        + valueRow(QStringLiteral("NEGATIVE"), 6) + kAllValuesStart
        + valueRow(QStringLiteral("NEGATIVE_ALL"), 7) + kAllValuesStop + kZeroStart
        + valueRow(QStringLiteral("ZERO"), 8) + kZeroStop
        + templateRow(QString(),
                      templateCell(QStringLiteral("colspan=\"3\" class=\"t2\""),
                                   QStringLiteral("##LABEL_MEASUREMENTS##")),
                      QStringLiteral("LITE_09=016"))
        + columnRows(QStringLiteral("##LABEL_THRESHOLD##"), QStringLiteral("##LABEL_VALUE##"), 10)
        + valueRow(QStringLiteral("NEGATIVE_MAX"), 12) + kZeroStart
        + valueRow(QStringLiteral("ZERO_MAX"), 13) + kZeroStop
        + QStringLiteral(
               "</table></td></tr></table><hr size=\"1\"><!-- PAGE_BREAK_INFO_14=016 -->");
}

} // namespace

// The entries follow the field order of UnbalanceTexts. Only "%1" is replaced and the per cent
// sign after it stays: a required share of "95" turns the second text into "U2/U1 (95% of
// measurements)".
const HtmlReportAsymmetryBlock::UnbalanceTexts HtmlReportAsymmetryBlock::kUnbalanceTexts = {
    "VOLTAGE UNBALANCE",
    "U2/U1 (%1% of measurements)",
    "U2/U1 (100% of measurements)",
    "U0/U1 (%1% of measurements)",
    "U2/U1 %1% value",
    "U0/U1 %1% value"};

HtmlReportAsymmetryBlock::HtmlReportAsymmetryBlock(const ReportsNorm* reportsNorm,
                                                   const HtmlReportBlockControlData& control)
    : HtmlReportAsymmetryBlock(reportsNorm, control, kUnbalanceTexts)
{
}

HtmlReportAsymmetryBlock::HtmlReportAsymmetryBlock(const ReportsNorm* reportsNorm,
                                                   const HtmlReportBlockControlData& control,
                                                   const UnbalanceTexts& texts,
                                                   Description description)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
    , m_texts(texts)
    , m_description(description)
{
    // Runs once the texts and the description are stored, because it reads both. A derived class
    // that adds values must do so in its own constructor body, after this call.
    fillValues();
}

// Differs from the ordinary table only in the sentence under the title.
HtmlReportMicroinstallationsAsymmetryBlock::HtmlReportMicroinstallationsAsymmetryBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportAsymmetryBlock(reportsNorm, control, kUnbalanceTexts, Description::Percentile)
{
}

HtmlReportGostVoltageUnbalanceBlock::HtmlReportGostVoltageUnbalanceBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportAsymmetryBlock(reportsNorm, control,
                               {"VOLTAGE UNBALANCE", "K<sub>2U</sub> factor (%1% of measurements)",
                                "K<sub>2U</sub> factor (100% of measurements)",
                                "K<sub>0U</sub> factor (%1% of measurements)",
                                "K<sub>2U</sub> factor (%1% value)",
                                "K<sub>0U</sub> factor (%1% value)"})
{
    // The base constructor has already assigned the complete map, so these values are added to it;
    // set any earlier, they would be lost in that assignment.
    GostUncertainty::insertValues(mutableValues(), *reportsNorm, {{2, "_ASYMMETRY"}});
}

QString HtmlReportGostVoltageUnbalanceBlock::htmlTemplate() const
{
    // Extends the ordinary template with rows for the same entry that the constructor gives to
    // insertValues; the two lists must change together to keep rows and texts in step.
    static const QString text =
        GostUncertainty::withRows(HtmlReportAsymmetryBlock::htmlTemplate(), {{2, "_ASYMMETRY"}});
    return text;
}

QString HtmlReportAsymmetryBlock::htmlTemplate() const
{
    static const QString text = buildTemplate();
    return text;
}

QString HtmlReportAsymmetryBlock::html() const
{
    const ReportsDataSet& set = *reportsNorm()->reportsData()->dataSet();
    // The call is virtual, so a GOST block starts from its extended template. The text is a copy,
    // and cutting sections from it leaves the shared static template whole.
    QString text = htmlTemplate();
    // Sections are cut before substitution, while the text holds template markers only, so that no
    // inserted value can be taken for a section mark.
    removeHtmlSection(text, kAllValuesStart, kAllValuesStop,
                      !set.unbalanceNegative()->isApplicable(kAllValuesBand));
    removeHtmlSection(text, kZeroStart, kZeroStop,
                      !set.unbalanceZero()->isApplicable(kRequiredBand));
    return replacePlaceholders(text);
}

// Fills the texts of every row, also of those that html may cut: a key whose placeholder is gone
// simply finds no match.
void HtmlReportAsymmetryBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const ReportsDataSet& set = *norm.reportsData()->dataSet();
    const int power = powerClass();
    // The required shares are fetched first because they go into the row labels, and the
    // zero-sequence one also into the micro-installation description.
    const QString required = norm.unbalanceNegativeValueText(kRequiredShare, kRequiredBand, power);
    const QString zeroRequired = norm.unbalanceZeroValueText(kRequiredShare, kRequiredBand, power);
    const QString title = reportText(m_texts.title) + QLatin1Char(' ')
        + AveragingFormater::toText(standardAveraging());

    QMap<QString, QString> values;
    // The micro-installation table reports the zero-sequence percentile that its norm asks for.
    const QString description = m_description == Description::Percentile
        ? norm.microinstallationUnbalanceText(zeroRequired)
        : norm.unbalanceCriteriaText(kRequiredBand, power);
    // Comes before the other inserts, so that a label set below replaces one of the same key set
    // here.
    insertHeadValues(values, title, description);
    if (set.isGostFamily()) {
        // GOST reports show the share of values outside the tolerance.
        values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                      reportText("Values out of tolerance"));
    }
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    values.insert(QStringLiteral("##LABEL_THRESHOLD##"), reportText("Threshold"));
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));

    values.insert(QStringLiteral("##LABEL_NEGATIVE##"),
                  reportText(m_texts.negativeShare).arg(required));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_NEGATIVE##"),
                  norm.unbalanceNegativeToleranceRangeText(kRequiredBand, power));
    values.insert(QStringLiteral("##VALUE_NEGATIVE##"),
                  norm.unbalanceNegativeValueText(kShareWithinTolerance, kRequiredBand, power));
    // This text has no "%1", so arg is not applied to it; Qt would warn about an argument without
    // a place.
    values.insert(QStringLiteral("##LABEL_NEGATIVE_ALL##"), reportText(m_texts.negativeAll));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_NEGATIVE_ALL##"),
                  norm.unbalanceNegativeToleranceRangeText(kAllValuesBand, power));
    values.insert(QStringLiteral("##VALUE_NEGATIVE_ALL##"),
                  norm.unbalanceNegativeValueText(kShareWithinTolerance, kAllValuesBand, power));
    values.insert(QStringLiteral("##LABEL_ZERO##"),
                  reportText(m_texts.zeroShare).arg(zeroRequired));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_ZERO##"),
                  norm.unbalanceZeroLimitText(kRequiredBand, power));
    values.insert(QStringLiteral("##VALUE_ZERO##"),
                  norm.unbalanceZeroValueText(kShareWithinTolerance, kRequiredBand, power));

    // The measurement rows read the same band as the share rows but the statistic instead of the
    // share, and show the negative-sequence limit itself instead of its range. Their labels take
    // the required share too, as in "U2/U1 95% value".
    values.insert(QStringLiteral("##LABEL_NEGATIVE_MAX##"),
                  reportText(m_texts.negativeValue).arg(required));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_NEGATIVE_MAX##"),
                  norm.unbalanceNegativeLimitText(kRequiredBand, power));
    values.insert(QStringLiteral("##VALUE_NEGATIVE_MAX##"),
                  norm.unbalanceNegativeValueText(kStatistic, kRequiredBand, power));
    values.insert(QStringLiteral("##LABEL_ZERO_MAX##"),
                  reportText(m_texts.zeroValue).arg(zeroRequired));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_ZERO_MAX##"),
                  norm.unbalanceZeroLimitText(kRequiredBand, power));
    values.insert(QStringLiteral("##VALUE_ZERO_MAX##"),
                  norm.unbalanceZeroValueText(kStatistic, kRequiredBand, power));

    // One footnote for every shown cell that breaks its limit.
    bool within = true;
    // The share round checks up to three cells and the statistic round up to two, which together
    // are the five value rows of the template. Once a check has failed, the remaining ones are
    // skipped by the short-circuit.
    for (const int valueType : {kShareWithinTolerance, kStatistic}) {
        within = within
            && norm.unbalanceWithinLimitsOrMissing(*set.unbalanceNegative(), kRequiredBand,
                                                   valueType, power);
        // The all-values band has a share row but no measurement row, so it counts in the first
        // round only. The applicability tests here are those of html, which keeps a cut row from
        // causing a footnote; a change to one needs the same change to the other.
        if (set.unbalanceNegative()->isApplicable(kAllValuesBand)
            && valueType == kShareWithinTolerance)
            within = within
                && norm.unbalanceWithinLimitsOrMissing(*set.unbalanceNegative(), kAllValuesBand,
                                                       valueType, power);
        if (set.unbalanceZero()->isApplicable(kRequiredBand))
            within = within
                && norm.unbalanceWithinLimitsOrMissing(*set.unbalanceZero(), kRequiredBand,
                                                       valueType, power);
    }
    // Set in either case, since a missing key would leave the placeholder in the report.
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(within), kColumns));
    mutableValues() = values;
}

} // namespace Reports
