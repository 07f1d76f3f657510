/*
 * Builds the table for L12, L23 and L31 from the phase-to-phase record. The constructor runs
 * fillValues(), which settles first which band the extremes are read against and which rows drop
 * out, then fills the labels, rows and footnote. html() applies the collected row names to the
 * shared template and replaces the placeholders in what is left.
 */
#include "HtmlReportVoltagePhaseToPhaseBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlPhaseTable.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

constexpr int kColumns = 5;
// Handed to isCheckRequired() as a fixed second argument, so the block's own powerClass() has no
// influence on the rows shown.
constexpr int kAllSamples = 3;
constexpr int kRequiredBand = 0;
constexpr int kAllValuesBand = 1;
// In the order of the labels L12, L23 and L31 set below; changing one order without the other
// would put values under the wrong heading.
const QList<int> kPhases = {1, 2, 4};
const QString kShare = QStringLiteral("SHARE");
const QString kShareAll = QStringLiteral("SHARE_ALL");
const QString kMaximum = QStringLiteral("MAXIMUM");
const QString kMinimum = QStringLiteral("MINIMUM");

} // namespace

HtmlReportVoltagePhaseToPhaseBlock::HtmlReportVoltagePhaseToPhaseBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // The one call made here; fillValues() appends to m_hiddenRows and does not clear it first.
    fillValues();
}

QString HtmlReportVoltagePhaseToPhaseBlock::htmlTemplate() const
{
    // Shared by all objects and therefore kept complete; what one report leaves out is cut per
    // object in html().
    static const QString text =
        PhaseTable::buildTemplate({kShare, kShareAll}, {kMaximum, kMinimum});
    return text;
}

QString HtmlReportVoltagePhaseToPhaseBlock::html() const
{
    // The cut comes first, as it finds the rows by names that stand in the template.
    return replacePlaceholders(PhaseTable::withoutRows(htmlTemplate(), m_hiddenRows));
}

void HtmlReportVoltagePhaseToPhaseBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const ReportsDataSet& set = *norm.reportsData()->dataSet();
    // The phase-to-phase record is evaluated for all samples only.
    const bool allValuesBand =
        set.voltagePhaseToPhase()->isCheckRequired(kAllValuesBand, kAllSamples);
    // If the norm checks band 1, maximum and minimum are read against it; otherwise they fall back
    // to band 0, and the SHARE_ALL row is hidden as well.
    const int extremesBand = allValuesBand ? kAllValuesBand : kRequiredBand;
    const QString label = reportText("Voltage L-L (%1% of measurements)");
    const QString allMeasurements =
        reportText("(%1% of measurements)").arg(norm.formatNumber(100, 2));

    if (!allValuesBand)
        m_hiddenRows << kShareAll;
    // Hidden only if the set has extended voltage harmonics and the minimum and maximum are
    // switched off.
    if (set.hasExtendedVoltageHarmonics() && !set.showMinMax())
        m_hiddenRows << QStringLiteral("MEASUREMENTS");

    // Reads one row of three texts. The band and the value type vary by row, the channels do not.
    const auto cells = [&](int band, int valueType) {
        QStringList texts;
        for (const int channel : kPhases)
            texts << norm.phaseToPhasePercentText(band, valueType, channel, false);
        return texts;
    };
    QMap<QString, QString> values;
    insertHeadValues(values,
                     reportText("VOLTAGE L-L") + QLatin1Char(' ')
                         + AveragingFormater::toText(standardAveraging()),
                     norm.phaseToPhaseCriteriaText());
    PhaseTable::insertLabels(values, {reportText("L12"), reportText("L23"), reportText("L31")},
                             reportText("[V]"), reportText("[V]"));
    const QStringList share = cells(kRequiredBand, InTolerance);
    const QStringList shareAll = cells(kAllValuesBand, InTolerance);
    const QStringList maximum = cells(extremesBand, Maximum);
    const QStringList minimum = cells(extremesBand, Minimum);
    // The label is used twice: here with the required share read from the norm, and below with a
    // formatted 100.
    PhaseTable::insertRow(values, kShare,
                          label.arg(norm.phaseToPhasePercentText(kRequiredBand, Time, 0, false)),
                          norm.phaseToPhaseToleranceRangeText(kRequiredBand), share);
    PhaseTable::insertRow(values, kShareAll, label.arg(norm.formatNumber(100, 2)),
                          norm.phaseToPhaseToleranceRangeText(kAllValuesBand), shareAll);
    // Maximum and minimum both show the whole tolerance range of the chosen band as their limit.
    PhaseTable::insertRow(values, kMaximum,
                          reportText("Maximum") + QLatin1Char(' ') + allMeasurements,
                          norm.phaseToPhaseToleranceRangeText(extremesBand), maximum);
    PhaseTable::insertRow(values, kMinimum,
                          reportText("Minimum") + QLatin1Char(' ') + allMeasurements,
                          norm.phaseToPhaseToleranceRangeText(extremesBand), minimum);

    const bool exceeded = PhaseTable::isAnyShownExceeded(share, shareAll, allValuesBand, maximum,
                                                         minimum, m_hiddenRows);
    // Runs last, since the check needs the texts of all rows and the finished list of hidden ones.
    // The argument is true when nothing shown is exceeded.
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
    mutableValues() = values;
}

} // namespace Reports
