/*
 * Builds the GOST picture, in which frequency, THD and harmonics come as two items each: the first
 * against the required share of the record, the second against kFullShare. Voltage appears only in
 * its second form, and each flicker record gives one item. The bars are still shares in tolerance
 * on the base scale of 80 to 100; only the scale labels and the short bar label are turned round
 * to read as shares outside tolerance.
 */
#include "ReportsGostNormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsDataVoltage.h"

namespace Reports {
namespace {

// The share outside tolerance at each scale position, left to right.
const QStringList& gostScaleLabels()
{
    // Each label is 100 minus its scale position, so 80 reads 20 and 95 reads 5. The five entries
    // match the four divisions of the base class, so a change of its range or divisions needs a
    // change here too.
    static const QStringList labels = {QStringLiteral("20"), QStringLiteral("15"),
                                       QStringLiteral("10"), QStringLiteral("5"),
                                       QStringLiteral("0")};
    return labels;
}

} // namespace

ReportsGostNormProbabilityPlot::ReportsGostNormProbabilityPlot(ReportsData* reportsData,
                                                               const QLocale& locale,
                                                               QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
{
    setScaleLabels(gostScaleLabels());
}

QPair<QColor, QString> ReportsGostNormProbabilityPlot::shortBarLabel(double value) const
{
    // The number is the width of the scale, not the bar's value. With a scale of 80 to 100, a
    // value of 73 gives "> 20%", as more than 20 % lies outside tolerance, and exactly 80 gives
    // "20%".
    const QString text = minimum() > value ? QStringLiteral("> %1%") : QStringLiteral("%1%");
    return qMakePair(QColor(Qt::red), text.arg(maximum() - minimum()));
}

QImage ReportsGostNormProbabilityPlot::generatePlotImage(bool wide)
{
    const ReportsDataSet& set = *dataSet();
    const QList<int> phases = set.phases(false);
    QVector<ReportsProbabilityPlotItem> items;

    addFrequencyPair(items);
    const ReportsDataVoltage& voltage = *set.voltage();
    if (voltage.isCheckRequired(1, kAllSamples))
        items << voltageItem(voltage, shareTitle("Voltage (%1% of measurements)", kFullShare), 1,
                             kFullShare, phases, kAllSamples, true);

    // The msgids stay untranslated here because shareTitle() translates them and fills in a
    // different share for each band.
    const QVector<QPair<const ReportsDataAsymmetry*, const char*>> unbalances = {
        {set.unbalanceNegative(), "K<sub>2U</sub> factor (%1% of measurements)"},
        {set.unbalanceZero(), "K<sub>0U</sub> factor (%1% of measurements)"}};
    for (const auto& unbalance : unbalances) {
        const ReportsDataAsymmetry& record = *unbalance.first;
        // Band 0 is judged by the record's own required share and band 1 by the full share. Each
        // is tested for itself, so one record adds between zero and two items.
        if (record.isApplicable(0)) {
            const double required = unbalanceShare(record, 0, kAllSamples);
            items << unbalanceItem(record, shareTitle(unbalance.second, required), 0, required,
                                   kAllSamples, false);
        }
        if (record.isApplicable(1))
            items << unbalanceItem(record, shareTitle(unbalance.second, kFullShare), 1, kFullShare,
                                   kAllSamples, false);
    }

    const char* thdTitle = "K<sub>U</sub> factor (%1% of measurements)";
    // The required share is read under key 0 only; the item of key 1 is always judged by
    // kFullShare.
    const double thdRequired = harmonicsShare(0, kThdOrder, kAllSamples);
    items << thdItem(0, shareTitle(thdTitle, thdRequired), thdRequired, phases, kAllSamples, 0,
                     false);
    items << thdItem(1, shareTitle(thdTitle, kFullShare), kFullShare, phases, kAllSamples, 0,
                     false);
    const char* harmonicsTitle = "Harmonics (%1% of measurements)";
    const double harmonicsRequired = harmonicsShare(0, kFirstOrder, kAllSamples);
    // The limit comes from kFirstOrder but is applied to the smallest share over the orders of
    // each phase.
    items << harmonicsItem(0, kAllOrders, shareTitle(harmonicsTitle, harmonicsRequired),
                           harmonicsRequired, phases, kAllSamples, 0, false);
    items << harmonicsItem(1, kAllOrders, shareTitle(harmonicsTitle, kFullShare), kFullShare,
                           phases, kAllSamples, 0, false);

    // The flicker items are titled with 100 % but keep their records' required share as limit.
    const ReportsDataPltPst& pst = *set.pstSecondary();
    items << flickerItem(pst, shareTitle("PST (%1% of measurements)", kFullShare),
                         flickerShare(pst, kAllSamples), phases, kAllSamples);
    const ReportsDataPltPst& plt = *set.pltSecondary();
    items << flickerItem(plt, shareTitle("PLT (%1% of measurements)", kFullShare),
                         flickerShare(plt, kAllSamples), phases, kAllSamples);

    setItems(items);
    return render(wide);
}

} // namespace Reports
