/*
 * Builds the supply voltage table in two stages. The constructor runs fillValues(), which collects
 * the placeholder values and the names of rows to leave out; html() later cuts those rows and puts
 * the values in. The work sits in the static fillVoltageValues(), which depends on its arguments
 * alone, so a table with another title, label or power class can be filled the same way.
 */
#include "HtmlReportVoltageBlock.h"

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
constexpr int kRequiredBand = 0;
constexpr int kAllValuesBand = 1;
// In the order of the phase labels; the third phase is passed as 4, not 3, so a plain counter
// cannot replace the list.
const QList<int> kPhases = {1, 2, 4};
const QString kShare = QStringLiteral("SHARE");
const QString kShareAll = QStringLiteral("SHARE_ALL");
const QString kMaximum = QStringLiteral("MAXIMUM");
const QString kMinimum = QStringLiteral("MINIMUM");

} // namespace

HtmlReportVoltageBlock::HtmlReportVoltageBlock(const ReportsNorm* reportsNorm,
                                               const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportVoltageBlock::voltageTemplate()
{
    static const QString text =
        PhaseTable::buildTemplate({kShare, kShareAll}, {kMaximum, kMinimum});
    return text;
}

QString HtmlReportVoltageBlock::htmlTemplate() const
{
    return voltageTemplate();
}

QString HtmlReportVoltageBlock::html() const
{
    // Rows are cut while their names still stand in the template, before the placeholders are
    // replaced. htmlTemplate() itself still returns the full set of rows.
    return replacePlaceholders(PhaseTable::withoutRows(htmlTemplate(), m_hiddenRows));
}

void HtmlReportVoltageBlock::fillValues()
{
    QMap<QString, QString> values;
    // The label keeps its %1 open here, because the callee fills it twice, with the required share
    // and with 100.
    fillVoltageValues(*reportsNorm(), powerClass(),
                      reportText("VOLTAGE") + QLatin1Char(' ')
                          + AveragingFormater::toText(standardAveraging()),
                      reportText("Voltage (%1% of measurements)"), values, m_hiddenRows);
    mutableValues() = values;
}

// Adds to both output arguments without clearing them, so the caller should pass them in empty.
void HtmlReportVoltageBlock::fillVoltageValues(const ReportsNorm& norm, int power,
                                               const QString& title, const QString& label,
                                               QMap<QString, QString>& values,
                                               QStringList& hiddenRows)
{
    const ReportsDataSet& set = *norm.reportsData()->dataSet();
    const bool allValuesBand = set.voltage()->isCheckRequired(kAllValuesBand, power);
    // The extremes are read against the band that all values must meet, where there is one.
    const int extremesBand = allValuesBand ? kAllValuesBand : kRequiredBand;
    const QString allMeasurements =
        reportText("(%1% of measurements)").arg(norm.formatNumber(100, 2));

    if (!allValuesBand)
        hiddenRows << kShareAll;
    // Both conditions are needed: a data set without extended voltage harmonics does not hide this
    // section here, whatever showMinMax() returns.
    if (set.hasExtendedVoltageHarmonics() && !set.showMinMax())
        hiddenRows << QStringLiteral("MEASUREMENTS");

    const auto cells = [&](int band, int valueType) {
        QStringList texts;
        for (const int phase : kPhases)
            texts << norm.voltagePercentText(band, valueType, phase, false, power);
        return texts;
    };
    insertHeadValues(values, title, norm.voltageCriteriaText(power));
    PhaseTable::insertLabels(values, {norm.phaseLabel1(), norm.phaseLabel2(), norm.phaseLabel3()},
                             reportText("[V]"), reportText("[V]"));
    // All four rows are read and inserted even if one is hidden; the values of a cut row then find
    // no placeholder to land in.
    const QStringList share = cells(kRequiredBand, InTolerance);
    const QStringList shareAll = cells(kAllValuesBand, InTolerance);
    const QStringList maximum = cells(extremesBand, Maximum);
    const QStringList minimum = cells(extremesBand, Minimum);
    // The percentage in the label is read from the norm as the Time value of the required band,
    // with 0 in place of a phase.
    PhaseTable::insertRow(values, kShare,
                          label.arg(norm.voltagePercentText(kRequiredBand, Time, 0, false, power)),
                          norm.voltageToleranceRangeText(kRequiredBand, power), share);
    PhaseTable::insertRow(values, kShareAll, label.arg(norm.formatNumber(100, 2)),
                          norm.voltageToleranceRangeText(kAllValuesBand, power), shareAll);
    // Both extremes use extremesBand for cells and limit alike, so a value is shown beside the
    // limit of its own band.
    PhaseTable::insertRow(values, kMaximum,
                          reportText("Maximum") + QLatin1Char(' ') + allMeasurements,
                          norm.voltageUpperLimitText(extremesBand), maximum);
    PhaseTable::insertRow(values, kMinimum,
                          reportText("Minimum") + QLatin1Char(' ') + allMeasurements,
                          norm.voltageLowerLimitText(extremesBand), minimum);

    // One footnote for every shown cell beyond its limit.
    const bool exceeded = PhaseTable::isAnyShownExceeded(share, shareAll, allValuesBand, maximum,
                                                         minimum, hiddenRows);
    // The hidden rows were handed to the check above, so they must be complete by then. The
    // footnote call expects true when nothing is exceeded, hence the negation.
    values.insert(QStringLiteral("##LABEL_MARKER##"),
                  footnoteRow(norm.exceedFootnote(!exceeded), kColumns));
}

} // namespace Reports
