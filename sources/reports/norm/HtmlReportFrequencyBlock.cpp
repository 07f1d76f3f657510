/*
 * Renders the frequency section from a template with optional parts. The constructor stores the
 * texts, including those of parts that may be left out; html() later takes a copy of the template,
 * handles the optional parts by the data set's flags and fills the placeholders. hidesMinMaxRows()
 * serves both html() and the footnote, so a limit is not reported for a row that is not printed.
 * The footnote is fixed at construction while html() asks again, so those flags must stay the same
 * in between.
 */
#include "HtmlReportFrequencyBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

constexpr int kColumns = 3;

// These are spelled like placeholders but mark stretches of the template, so html() has to handle
// them before the placeholder replacement.
const QString kMinMaxStart = QStringLiteral("##MIN_MAX_ROW_START##");
const QString kMinMaxStop = QStringLiteral("##MIN_MAX_ROW_STOP##");
const QString kExcludedStart = QStringLiteral("##EXCLUDED_SAMPLES_START##");
const QString kExcludedStop = QStringLiteral("##EXCLUDED_SAMPLES_STOP##");

// A row of a parameter cell (40 %) and two centred cells (30 % each).
QString row(const QString& rowClass, const QString& firstClass, const QString& first,
            const QString& otherClass, const QString& second, const QString& third,
            const QString& marker)
{
    // Only %1 is a place marker for arg(); the percent sign in 30% is followed by a quote, not a
    // digit, and stays as it is.
    const QString centred =
        QStringLiteral("width=\"30%\" align=\"center\" class=\"%1\"").arg(otherClass);
    return templateRow(
        rowClass,
        templateCell(QStringLiteral("width=\"40%\" class=\"%1\"").arg(firstClass), first)
            + templateCell(centred, second) + templateCell(centred, third),
        QStringLiteral("INFO_") + marker);
}

// Spans the three cells of row(). An empty cell class leaves the attribute out instead of writing
// an empty one.
QString spanningRow(const QString& cellClass, const QString& content, const QString& marker)
{
    QString attributes = QStringLiteral("colspan=\"3\"");
    if (!cellClass.isEmpty())
        attributes += QStringLiteral(" class=\"%1\"").arg(cellClass);
    return templateRow(QString(), templateCell(attributes, content),
                       QStringLiteral("INFO_") + marker);
}

// Nests up to three tables in one outer cell: tolerances, extremes and excluded samples. Each
// optional stretch holds a whole row or a whole table, so the HTML stays balanced without it.
QString buildTemplate()
{
    const QString parameter = QStringLiteral("##LABEL_PARAMETER##");
    const QString unit = QStringLiteral("##LABEL_UNIT##");
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + QStringLiteral("<tr><td>") + reportTableStart() + reportHeadRows(kColumns)
        + QStringLiteral("##LABEL_MARKER##")
        + row(QStringLiteral("darkbgrow"), QStringLiteral("param"), parameter,
              QStringLiteral("tolerance"), QStringLiteral("##LABEL_TOLERANCE##"),
              QStringLiteral("##LABEL_TOLERANCE_VALUES##"), QStringLiteral("04=014"))
        + row(QStringLiteral("lightgrayrow"), QStringLiteral("unit"), unit,
              QStringLiteral("tolerance"), QStringLiteral("##LABEL_HZ##"),
              QStringLiteral("##LABEL_PERCENT##"), QStringLiteral("05=014"))
        + row(QString(), QStringLiteral("label"), QStringLiteral("##LABEL_FREQUENCY95##"),
              QStringLiteral("value"), QStringLiteral("##VALUE_TOLERANCE_FREQUENCY95##"),
              QStringLiteral("##VALUE_FREQUENCY95##"), QStringLiteral("06=014"))
        + kMinMaxStart
        + row(QString(), QStringLiteral("label"), QStringLiteral("##LABEL_FREQUENCY100##"),
              QStringLiteral("value"), QStringLiteral("##VALUE_TOLERANCE_FREQUENCY100##"),
              QStringLiteral("##VALUE_FREQUENCY100##"), QStringLiteral("07=014"))
        + kMinMaxStop + QStringLiteral("</table>");

    // The same marker pair encloses the 100% row above, so one decision covers that row and this
    // table. Above, the stop marker comes before the closing table tag, because that table remains
    // when its last row goes. The middle cells here are empty to keep the 40/30/30 columns of the
    // first table.
    text += kMinMaxStart + QStringLiteral("<!-- PAGE_BREAK_LITE_08=000 -->") + reportTableStart()
        + spanningRow(QStringLiteral("t2"), QStringLiteral("##LABEL_MEASUREMENTS##"),
                      QStringLiteral("09=016"))
        + row(QStringLiteral("darkbgrow"), QStringLiteral("param"), parameter,
              QStringLiteral("tolerance"), QString(), QStringLiteral("##LABEL_VALUE##"),
              QStringLiteral("10=014"))
        + row(QStringLiteral("lightgrayrow"), QStringLiteral("unit"), unit, QStringLiteral("quant"),
              QString(), QStringLiteral("##LABEL_HZ##"), QStringLiteral("11=014"))
        + row(QString(), QStringLiteral("label"), QStringLiteral("##LABEL_MAXIMUM##"),
              QStringLiteral("value"), QString(), QStringLiteral("##VALUE_MAX100##"),
              QStringLiteral("12=014"))
        + row(QString(), QStringLiteral("label"), QStringLiteral("##LABEL_MINIMUM##"),
              QStringLiteral("value"), QString(), QStringLiteral("##VALUE_MIN100##"),
              QStringLiteral("13=014"))
        + QStringLiteral("</table>") + kMinMaxStop;

    text += kExcludedStart + QStringLiteral("<!-- PAGE_BREAK_LITE_13=000 -->") + reportTableStart()
        + spanningRow(QStringLiteral("t2"), QStringLiteral("##LABEL_EXCLUDED_SAMPLES##"),
                      QStringLiteral("14=016"))
        + spanningRow(QString(), QStringLiteral("##LABEL_EXCLUDED_SAMPLES_DESCRIPTION##"),
                      QStringLiteral("15=014"))
        + row(QStringLiteral("darkbgrow"), QStringLiteral("param"), parameter,
              QStringLiteral("tolerance"), QString(), QStringLiteral("##LABEL_VALUE##"),
              QStringLiteral("16=014"))
        + row(QStringLiteral("lightgrayrow"), QStringLiteral("unit"), unit, QStringLiteral("quant"),
              QString(), QStringLiteral("##LABEL_NO_UNIT##"), QStringLiteral("17=014"))
        + row(QString(), QStringLiteral("label"), QStringLiteral("##LABEL_COUNT##"),
              QStringLiteral("value"), QString(),
              QStringLiteral("##VALUE_EXCLUDED_SAMPLES_COUNT##"), QStringLiteral("18=014"))
        + QStringLiteral("</table>") + kExcludedStop;

    text += QStringLiteral("</td></tr></table><hr size=\"1\"><!-- PAGE_BREAK_INFO_19=016 -->");
    return text;
}

} // namespace

HtmlReportFrequencyBlock::HtmlReportFrequencyBlock(const ReportsNorm* reportsNorm,
                                                   const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Needs both bases to be complete, since the texts depend on the norm and the power class.
    fillValues();
}

QString HtmlReportFrequencyBlock::htmlTemplate() const
{
    // Built once on first use; callers get a copy, so html() can edit its text without changing
    // the stored template.
    static const QString text = buildTemplate();
    return text;
}

QString HtmlReportFrequencyBlock::html() const
{
    QString text = htmlTemplate();
    // Sections go first: their markers must still be in the text to be found, and the placeholders
    // of a removed part then need no replacement.
    removeHtmlSection(text, kMinMaxStart, kMinMaxStop, hidesMinMaxRows());
    removeHtmlSection(text, kExcludedStart, kExcludedStop, hidesExcludedSamples());
    return replacePlaceholders(text);
}

bool HtmlReportFrequencyBlock::hidesMinMaxRows() const
{
    const ReportsDataSet* set = reportsNorm()->reportsData()->dataSet();
    // Both conditions are needed: a set without extended voltage harmonics keeps the rows even
    // when showMinMax() is false.
    return set->hasExtendedVoltageHarmonics() && !set->showMinMax();
}

bool HtmlReportFrequencyBlock::hidesExcludedSamples() const
{
    return !reportsNorm()->reportsData()->dataSet()->isMicroinstallationsNorm();
}

QString HtmlReportFrequencyBlock::markerText() const
{
    const ReportsNorm& norm = *reportsNorm();
    const bool band0 = norm.frequencyWithinLimitsOrMissing(0, InTolerance, powerClass());
    const bool band1 = norm.frequencyWithinLimitsOrMissing(1, InTolerance, powerClass());
    // Band 1 feeds the 100% row, so it counts only while that row is printed. With band 0 within
    // and band 1 outside the limits, the check passes if the rows are hidden and fails if they are
    // shown; band 0 outside fails either way.
    return norm.exceedFootnote(band0 && (hidesMinMaxRows() || band1));
}

void HtmlReportFrequencyBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const int power = powerClass();
    const QString title =
        reportText("FREQUENCY") + QLatin1Char(' ') + AveragingFormater::toText(standardAveraging());
    const QString description = norm.frequencyCriteriaText(power);
    const QString allMeasurements =
        reportText("(%1% of measurements)").arg(norm.formatNumber(100, 2));
    // Since arg() returns a new string, the %1 here survives and the label serves both frequency
    // rows.
    const QString frequencyLabel = reportText("Frequency (%1% of measurements)");

    QMap<QString, QString>& values = mutableValues();
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_HZ##"), reportText("[Hz]"));
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    values.insert(QStringLiteral("##LABEL_MINIMUM##"),
                  reportText("Minimum") + QLatin1Char(' ') + allMeasurements);
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));
    values.insert(QStringLiteral("##LABEL_MAXIMUM##"),
                  reportText("Maximum") + QLatin1Char(' ') + allMeasurements);
    values.insert(QStringLiteral("##LABEL_MARKER##"), footnoteRow(markerText(), kColumns));
    // The 95 in the key is only a name: the printed share is band 0's text for Time, so it follows
    // the norm and power class, while the other row prints a fixed 100.
    values.insert(QStringLiteral("##LABEL_FREQUENCY95##"),
                  frequencyLabel.arg(norm.frequencyPercentText(0, Time, false, power)));
    values.insert(QStringLiteral("##LABEL_FREQUENCY100##"),
                  frequencyLabel.arg(norm.formatNumber(100, 2)));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_FREQUENCY95##"),
                  norm.frequencyToleranceRangeText(0, power));
    values.insert(QStringLiteral("##VALUE_TOLERANCE_FREQUENCY100##"),
                  norm.frequencyToleranceRangeText(1, power));
    values.insert(QStringLiteral("##VALUE_FREQUENCY95##"),
                  norm.frequencyPercentText(0, InTolerance, false, power));
    values.insert(QStringLiteral("##VALUE_FREQUENCY100##"),
                  norm.frequencyPercentText(1, InTolerance, false, power));
    // Both extremes come from band 1 and are stored even when html() leaves out the table that
    // shows them.
    values.insert(QStringLiteral("##VALUE_MAX100##"),
                  norm.frequencyPercentText(1, Maximum, false, power));
    values.insert(QStringLiteral("##VALUE_MIN100##"),
                  norm.frequencyPercentText(1, Minimum, false, power));
    values.insert(QStringLiteral("##LABEL_EXCLUDED_SAMPLES##"), reportText("Excluded frequency"));
    values.insert(QStringLiteral("##LABEL_EXCLUDED_SAMPLES_DESCRIPTION##"),
                  reportText("No synchronization with power."));
    values.insert(QStringLiteral("##LABEL_COUNT##"), reportText("Count:"));
    values.insert(QStringLiteral("##LABEL_NO_UNIT##"), reportText("[-]"));
    values.insert(QStringLiteral("##VALUE_EXCLUDED_SAMPLES_COUNT##"),
                  norm.excludedFrequencyCountText());
}

} // namespace Reports
