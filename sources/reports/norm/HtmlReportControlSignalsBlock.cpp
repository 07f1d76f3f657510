/*
 * Builds the control signal block, which shows two signals for three phases in two tables: first
 * the values in percent against the tolerance, then the maxima in volts. The template is assembled
 * from row helpers and holds placeholders for the texts; fillValues(), called by the constructor,
 * asks the report builder for the values and stores them under the same placeholder names.
 * kSignalValueKeys links each phase value cell to the statistic, signal and phase it comes from,
 * so template, key table and phase order have to be changed together.
 */
#include "HtmlReportControlSignalsBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

// Parameter, tolerance and three phases; the head rows and the footnote row are built for this
// many columns. The heading row between the tables has its colspan of 5 written out, so it does
// not follow a change here.
constexpr int kColumns = 5;
// Signals are numbered from 0 for the builder, while the labels call them UR1 and UR2.
constexpr int kFirstSignal = 0;
constexpr int kSecondSignal = 1;

const QList<int>& phaseCodes()
{
    // The third code is 4, not 3. The order is that of the L1, L2 and L3 columns, and positions in
    // this list also index the keys of SignalValueKeys.
    static const QList<int> phases = {1, 2, 4};
    return phases;
}

QString centred(const QString& cellClass, const QString& content)
{
    return templateCell(QStringLiteral("align=\"center\" class=\"%1\"").arg(cellClass), content);
}

// The two-row header of a table: parameter and tolerance over both rows, the values title over
// the three phase columns.
QString headerRows(const QString& valuesTitle, const QString& marker, const QString& phaseMarker)
{
    // The first two cells reach down into the second row, so that row supplies just the three
    // phase cells. Both rows thus cover 2 + 3 = 5 columns.
    return templateRow(QStringLiteral("darkbgrow"),
                       templateCell(QStringLiteral("class=\"param\" rowspan=\"2\""),
                                    QStringLiteral("##LABEL_PARAMETER##"))
                           + templateCell(
                               QStringLiteral("rowspan=\"2\" align=\"center\" class=\"tolerance\""),
                               QStringLiteral("##LABEL_TOLERANCE##"))
                           + templateCell(
                               QStringLiteral("colspan=\"3\" align=\"center\" class=\"tolerance\""),
                               valuesTitle + QStringLiteral("<hr size=\"1\">")),
                       marker)
        + templateRow(QStringLiteral("darkbgrow"),
                      centred(QStringLiteral("tolerance"), QStringLiteral("##LABEL_L1##"))
                          + centred(QStringLiteral("tolerance"), QStringLiteral("##LABEL_L2##"))
                          + centred(QStringLiteral("tolerance"), QStringLiteral("##LABEL_L3##")),
                      phaseMarker);
}

// A row of a signal: its label, its tolerance and the three phase values.
QString signalRow(const QString& rowClass, const QString& label, const QString& tolerance,
                  const QStringList& phaseValues, const QString& marker)
{
    QString cells = templateCell(QStringLiteral("class=\"label\""), label)
        + centred(QStringLiteral("value"), tolerance);
    for (const QString& value : phaseValues)
        cells += centred(QStringLiteral("value"), value);
    return templateRow(rowClass, cells, marker);
}

// Both tables use headerRows() and signalRow() within one HTML table, so their columns line up.
QString buildTemplate()
{
    const QString voltage = QStringLiteral("##LABEL_UNIT_VOLTAGE##");
    const QString percent = QStringLiteral("##LABEL_PERCENT##");
    // Shared by the unit rows of both tables, which differ in the cells after it: volts and then
    // percent three times in the first, volts four times in the second.
    const QString unit =
        templateCell(QStringLiteral("class=\"unit\""), QStringLiteral("##LABEL_UNIT##"));
    // Two HTML tables are opened here, an outer one and one inside its single cell. The closing
    // text at the end ends them in reverse order, so a row added to the block has to go before it.
    return QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + QStringLiteral("<tr><td>") + reportTableStart() + reportHeadRows(kColumns)
        + QStringLiteral("##LABEL_MARKER##")
        + headerRows(QStringLiteral("##LABEL_TOLERANCE_VALUES##"), QStringLiteral("INFO_04=028"),
                     QStringLiteral("INFO_05=014"))
        + templateRow(QStringLiteral("lightgrayrow"),
                      unit + centred(QStringLiteral("tolerance"), voltage)
                          + centred(QStringLiteral("tolerance"), percent)
                          + centred(QStringLiteral("tolerance"), percent)
                          + centred(QStringLiteral("tolerance"), percent),
                      QStringLiteral("INFO_06=014"))
        + signalRow(QString(), QStringLiteral("##LABEL_MEASUREMENTS_UR1##"),
                    QStringLiteral("##VALUE_MEASUREMENTS_UR1##"),
                    {QStringLiteral("##VALUE_MEASUREMENTS_UR1_L1_PERCENT##"),
                     QStringLiteral("##VALUE_MEASUREMENTS_UR1_L2_PERCENT##"),
                     QStringLiteral("##VALUE_MEASUREMENTS_UR1_L3_PERCENT##")},
                    QStringLiteral("INFO_07=014"))
        + signalRow(QStringLiteral("aligntop"), QStringLiteral("##LABEL_MEASUREMENTS_UR2##"),
                    QStringLiteral("##VALUE_MEASUREMENTS_UR2##"),
                    {QStringLiteral("##VALUE_STATISTICS_UR2_L1_PERCENT##"),
                     QStringLiteral("##VALUE_STATISTICS_UR2_L2_PERCENT##"),
                     QStringLiteral("##VALUE_STATISTICS_UR2_L3_PERCENT##")},
                    QStringLiteral("LITE_08=014"))
        + templateRow(QString(),
                      templateCell(QStringLiteral("colspan=\"5\" class=\"t2\""),
                                   QStringLiteral("##LABEL_MEASUREMENTS##")),
                      QStringLiteral("INFO_09=016"))
        + headerRows(QStringLiteral("##LABEL_VALUE##"), QStringLiteral("INFO_10=028"),
                     QStringLiteral("INFO_11=014"))
        + templateRow(QStringLiteral("lightgrayrow"),
                      unit + centred(QStringLiteral("tolerance"), voltage)
                          + centred(QStringLiteral("tolerance"), voltage)
                          + centred(QStringLiteral("tolerance"), voltage)
                          + centred(QStringLiteral("tolerance"), voltage),
                      QStringLiteral("INFO_12=014"))
        + signalRow(QString(), QStringLiteral("##LABEL_VALUE_UR1##"),
                    QStringLiteral("##VALUE_VALUE_UR1##"),
                    {QStringLiteral("##VALUE_STATISTICS_UR1_L1_PERCENT_MAX##"),
                     QStringLiteral("##VALUE_STATISTICS_UR1_L2_PERCENT_MAX##"),
                     QStringLiteral("##VALUE_STATISTICS_UR1_L3_PERCENT_MAX##")},
                    QStringLiteral("INFO_13=014"))
        + signalRow(QString(), QStringLiteral("##LABEL_VALUE_UR2##"),
                    QStringLiteral("##VALUE_VALUE_UR2##"),
                    {QStringLiteral("##VALUE_MEASUREMENT_UR2_L1_PERCENT_MAX##"),
                     QStringLiteral("##VALUE_MEASUREMENT_UR2_L2_PERCENT_MAX##"),
                     QStringLiteral("##VALUE_MEASUREMENT_UR2_L3_PERCENT_MAX##")},
                    QStringLiteral("INFO_14=014"))
        + QStringLiteral("</table></td></tr></table><hr size=\"1\">"
                         "<!-- PAGE_BREAK_INFO_15=016 -->");
}

// Value placeholders of one signal and statistic, by phase code order.
struct SignalValueKeys
{
    // Passed unchanged to controlSignalValueText(); InTolerance serves the percent table and
    // Maximum the volt table.
    int statistic;
    int signal;
    // String literals in the order of phaseCodes(), one for each code.
    const char* keys[3];
};

// The names mix MEASUREMENTS, MEASUREMENT and STATISTICS, and the maximum keys contain PERCENT
// although their columns are in volts. They are matched by spelling with buildTemplate(), so the
// names cannot be made uniform here alone.
const SignalValueKeys kSignalValueKeys[] = {
    {InTolerance,
     kFirstSignal,
     {"##VALUE_MEASUREMENTS_UR1_L1_PERCENT##", "##VALUE_MEASUREMENTS_UR1_L2_PERCENT##",
      "##VALUE_MEASUREMENTS_UR1_L3_PERCENT##"}},
    {InTolerance,
     kSecondSignal,
     {"##VALUE_STATISTICS_UR2_L1_PERCENT##", "##VALUE_STATISTICS_UR2_L2_PERCENT##",
      "##VALUE_STATISTICS_UR2_L3_PERCENT##"}},
    {Maximum,
     kFirstSignal,
     {"##VALUE_STATISTICS_UR1_L1_PERCENT_MAX##", "##VALUE_STATISTICS_UR1_L2_PERCENT_MAX##",
      "##VALUE_STATISTICS_UR1_L3_PERCENT_MAX##"}},
    {Maximum,
     kSecondSignal,
     {"##VALUE_MEASUREMENT_UR2_L1_PERCENT_MAX##", "##VALUE_MEASUREMENT_UR2_L2_PERCENT_MAX##",
      "##VALUE_MEASUREMENT_UR2_L3_PERCENT_MAX##"}},
};

} // namespace

HtmlReportControlSignalsBlock::HtmlReportControlSignalsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportControlSignalsBlock::htmlTemplate() const
{
    // The template does not depend on the report, so one text is built on first use and shared by
    // all blocks of this class.
    static const QString text = buildTemplate();
    return text;
}

QString HtmlReportControlSignalsBlock::markerText() const
{
    const ReportsNorm& norm = *reportsNorm();
    // One check covers both signals on all three phases, so the block carries a single footnote
    // text for the whole set.
    return norm.exceedFootnote(
        norm.controlSignalsWithinLimits(InTolerance, phaseCodes(), {kFirstSignal, kSecondSignal}));
}

void HtmlReportControlSignalsBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const QString title = reportText("CONTROL SIGNALS") + QLatin1Char(' ')
        + AveragingFormater::toText(standardAveraging());
    const QString description = norm.controlSignalsCriteriaText();
    const QString firstFrequency = norm.controlSignalFrequencyText(kFirstSignal);
    const QString secondFrequency = norm.controlSignalFrequencyText(kSecondSignal);
    const QString firstLimit = norm.controlSignalLimitText(kFirstSignal);
    const QString secondLimit = norm.controlSignalLimitText(kSecondSignal);
    const QString firstTolerance = norm.controlSignalToleranceRangeText(kFirstSignal);
    const QString secondTolerance = norm.controlSignalToleranceRangeText(kSecondSignal);

    // A reference to the block's own map: the inserts take effect directly, and a key inserted
    // again replaces its earlier text. Values set below therefore win over those from
    // insertHeadValues().
    QMap<QString, QString>& values = mutableValues();
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_MARKER##"), footnoteRow(markerText(), kColumns));
    values.insert(QStringLiteral("##LABEL_UNIT_VOLTAGE##"), reportText("[V]"));
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));
    values.insert(QStringLiteral("##LABEL_L1##"), norm.phaseLabel1());
    values.insert(QStringLiteral("##LABEL_L2##"), norm.phaseLabel2());
    values.insert(QStringLiteral("##LABEL_L3##"), norm.phaseLabel3());
    // The two-argument arg() replaces both markers in one pass, so percent signs inside the
    // frequency text are left alone. The % after %2 is plain text: a limit of 95 reads as "(95% of
    // measurements)".
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS_UR1##"),
                  reportText("UR1%1 (%2% of measurements)").arg(firstFrequency, firstLimit));
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS_UR2##"),
                  reportText("UR2%1 (%2% of measurements)").arg(secondFrequency, secondLimit));
    values.insert(QStringLiteral("##LABEL_VALUE_UR1##"),
                  reportText("UR1%1 (%2% value)").arg(firstFrequency, firstLimit));
    values.insert(QStringLiteral("##LABEL_VALUE_UR2##"),
                  reportText("UR2%1 (%2% value)").arg(secondFrequency, secondLimit));
    values.insert(QStringLiteral("##VALUE_MEASUREMENTS_UR1##"), firstTolerance);
    values.insert(QStringLiteral("##VALUE_MEASUREMENTS_UR2##"), secondTolerance);
    values.insert(QStringLiteral("##VALUE_VALUE_UR1##"), firstTolerance);
    values.insert(QStringLiteral("##VALUE_VALUE_UR2##"), secondTolerance);
    for (const SignalValueKeys& row : kSignalValueKeys) {
        // The index selects key and phase code together, so the code list must not grow beyond the
        // three keys of a row. In the last row, index 2 gives code 4 and fills
        // ##VALUE_MEASUREMENT_UR2_L3_PERCENT_MAX## with the maximum of the second signal.
        for (int index = 0; index < phaseCodes().size(); ++index)
            values.insert(
                QLatin1String(row.keys[index]),
                norm.controlSignalValueText(row.statistic, phaseCodes().at(index), row.signal));
    }
}

} // namespace Reports
