/*
 * Assembles the bands of the general norm plot and renders them. The constructor prepares the
 * scale labels; each call of generatePlotImage() then reads the data set afresh, collects the
 * bands in a local list and hands that list to the base class for painting. Some bands depend on a
 * check being required or on data being available, so their number varies with the data set.
 */
#include "ReportsTypicalNormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"

namespace Reports {

ReportsTypicalNormProbabilityPlot::ReportsTypicalNormProbabilityPlot(ReportsData* reportsData,
                                                                     const QLocale& locale,
                                                                     QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
{
    // Has to follow the base constructor, because the labels are computed from the range and
    // divisions held at this moment.
    buildScaleLabels();
}

QImage ReportsTypicalNormProbabilityPlot::generatePlotImage(bool wide)
{
    const ReportsDataSet& set = *dataSet();
    const QList<int> phases = set.phases(false);
    QVector<ReportsProbabilityPlotItem> items;

    addFrequencyPair(items);
    addPhaseVoltagePair(items, phases);

    const ReportsDataVoltage& lineToLine = *set.voltagePhaseToPhase();
    const QList<int> lines = set.phases(true);
    const char* lineTitle = "Voltage L-L (%1% of measurements)";
    // The two limits are tested independently, so either band can appear without the other. Index
    // 0 takes its share from voltageShare(), index 1 uses kFullShare, and the share goes into both
    // the title and the band.
    if (lineToLine.isCheckRequired(0, kAllSamples)) {
        const double required = voltageShare(lineToLine, 0, kAllSamples);
        items << voltageItem(lineToLine, shareTitle(lineTitle, required), 0, required, lines,
                             kAllSamples, true, true);
    }
    if (lineToLine.isCheckRequired(1, kAllSamples))
        items << voltageItem(lineToLine, shareTitle(lineTitle, kFullShare), 1, kFullShare, lines,
                             kAllSamples, true, true);

    const ReportsDataVoltagePercentile& percentile = *set.voltagePercentile();
    if (percentile.isCheckRequired()) {
        // A percentile within its limit is a full green bar, one beyond it a red row.
        ReportsProbabilityPlotItem lower(plotText("Voltage U%1%").arg(QStringLiteral("1")));
        ReportsProbabilityPlotItem upper(plotText("Voltage U%1%").arg(QStringLiteral("99")));
        for (const int phase : phases) {
            const QString label = phaseLabel(phase, false);
            // A pass plots kFullShare against an equal limit, so the bar just reaches it; NaN
            // stands for no plotted value.
            lower.addValue(label,
                           percentile.isCompliant(ReportsDataVoltagePercentile::Percent1, phase)
                               ? kFullShare
                               : qQNaN(),
                           kFullShare);
            upper.addValue(label,
                           percentile.isCompliant(ReportsDataVoltagePercentile::Percent99, phase)
                               ? kFullShare
                               : qQNaN(),
                           kFullShare);
        }
        items << lower << upper;
    }

    items << thdItem(0, plotText("THD"), harmonicsShare(0, kThdOrder, kAllSamples), phases,
                     kAllSamples, 0, false);
    // One orderLimit feeds both the caption and the band, so the two cannot drift apart.
    const int orderLimit = harmonicOrderLimit(set);
    items << harmonicsItem(0, orderLimit, plotText("Harmonics [to %1]").arg(orderLimit),
                           harmonicsShare(0, kFirstOrder, kAllSamples), phases, kAllSamples, 0,
                           false);

    const ReportsDataPltPst& plt = *set.plt();
    items << flickerItem(plt, plotText("PLT"), flickerShare(plt, kAllSamples), phases, kAllSamples);

    const ReportsDataAsymmetry& unbalance = *set.unbalanceNegative();
    if (unbalance.isApplicable(0))
        items << unbalanceItem(unbalance, plotText("Voltage Unbalance"), 0,
                               unbalanceShare(unbalance, 0, kAllSamples), kAllSamples, false);

    if (set.controlSignals()->available()) {
        addControlSignalItem(set, items, plotText("Control Signal UR1"), 0);
        addControlSignalItem(set, items, plotText("Control Signal UR2"), 1);
    }

    // Must precede render(), which paints the stored items. The new list replaces the earlier one,
    // so a second call with another width does not double the bands.
    setItems(items);
    return render(wide);
}

} // namespace Reports
