/*
 * Collects voltage, THD, harmonics, Pst and unbalance for the Ecuadorian picture and passes the
 * list to the base class to be drawn. Voltage appears only if its check is required and unbalance
 * only if it applies; the other items are added unconditionally. The titles do not name the
 * required share, but each item still gets it as its limit, read from the record by the share
 * helpers.
 */
#include "ReportsEcuadorianNormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"

namespace Reports {
namespace {

constexpr int kHarmonicsOrderLimit = 50;

} // namespace

ReportsEcuadorianNormProbabilityPlot::ReportsEcuadorianNormProbabilityPlot(ReportsData* reportsData,
                                                                           const QLocale& locale,
                                                                           QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
{
    buildScaleLabels();
}

QImage ReportsEcuadorianNormProbabilityPlot::generatePlotImage(bool wide)
{
    const ReportsDataSet& set = *dataSet();
    const QList<int> phases = set.phases(false);
    QVector<ReportsProbabilityPlotItem> items;

    const ReportsDataVoltage& voltage = *set.voltage();
    // The last argument turns the no-data test on, so a phase without voltage data gets a message
    // row. THD and harmonics below pass false and go straight to their values.
    if (voltage.isCheckRequired(0, kAllSamples))
        items << voltageItem(voltage, plotText("Voltage"), 0, voltageShare(voltage, 0, kAllSamples),
                             phases, kAllSamples, true);
    items << thdItem(0, plotText("THD"), harmonicsShare(0, kThdOrder, kAllSamples), phases,
                     kAllSamples, 0, false);
    // Each phase shows its smallest share among the orders up to 50, so the bar tells how the
    // worst order did.
    items << harmonicsItem(0, kHarmonicsOrderLimit, plotText("Harmonics [to 50]"),
                           harmonicsShare(0, kFirstOrder, kAllSamples), phases, kAllSamples, 0,
                           false);
    const ReportsDataPltPst& pst = *set.pst();
    items << flickerItem(pst, plotText("PST"), flickerShare(pst, kAllSamples), phases, kAllSamples);
    const ReportsDataAsymmetry& unbalance = *set.unbalanceNegative();
    if (unbalance.isApplicable(0))
        items << unbalanceItem(unbalance, plotText("Voltage Unbalance"), 0,
                               unbalanceShare(unbalance, 0, kAllSamples), kAllSamples, false);

    setItems(items);
    return render(wide);
}

} // namespace Reports
