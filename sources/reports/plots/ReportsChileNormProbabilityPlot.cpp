#include "ReportsChileNormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "ReportsValueKeys.h"

namespace Reports {
namespace {

// The limit variant and the record key of the Chilean current harmonics.
constexpr int kCurrentVariant = 0;
constexpr int kTddKey = 0;

} // namespace

ReportsChileNormProbabilityPlot::ReportsChileNormProbabilityPlot(ReportsData* reportsData,
                                                                 const QLocale& locale,
                                                                 QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
{
    // The base constructor sets the range and divisions but leaves the scale labels to its
    // subclasses.
    buildScaleLabels();
}

QImage ReportsChileNormProbabilityPlot::generatePlotImage(bool wide)
{
    const ReportsDataSet& set = *dataSet();
    const QList<int> phases = set.phases(false);
    QVector<ReportsProbabilityPlotItem> items;

    addPhaseVoltagePair(items, phases);

    const ReportsDataAsymmetry& unbalance = *set.unbalanceNegative();
    // Only band 0 is shown, and a record that does not apply adds no item.
    if (unbalance.isApplicable(0))
        items << unbalanceItem(unbalance, plotText("Asymmetry"), 0,
                               unbalanceShare(unbalance, 0, kAllSamples), kAllSamples, false);

    const ReportsDataPltPst& pst = *set.pst();
    items << flickerItem(pst, plotText("PST"), flickerShare(pst, kAllSamples), phases, kAllSamples);
    const ReportsDataPltPst& plt = *set.plt();
    items << flickerItem(plt, plotText("PLT"), flickerShare(plt, kAllSamples), phases, kAllSamples);

    if (!set.hasOddHarmonicsLimits()) {
        // Built by hand because currentHarmonicsItem() takes the smallest share over the orders,
        // whereas this item needs the one value stored under kThdOrder.
        const ReportsDataCurrentHarmonics& current = *set.currentHarmonicsTotal();
        const double required = currentHarmonicsShare(kCurrentVariant, kThdOrder, kAllSamples);
        ReportsProbabilityPlotItem thd(QStringLiteral("THD I"));
        for (const int phase : phases)
            thd.addValue(phaseLabel(phase, false),
                         current.harmonicValue(InTolerance, kThdOrder, phase, kCurrentVariant,
                                               kAllSamples, 0),
                         required);
        items << thd;
    }
    // The limit is the share stored for kFirstOrder and is set against the smallest share over the
    // orders, so a single bad order decides the bar.
    items << currentHarmonicsItem(kCurrentVariant, plotText("Current harmonics"),
                                  currentHarmonicsShare(kCurrentVariant, kFirstOrder, kAllSamples),
                                  phases, 0, false);
    if (set.hasOddHarmonicsLimits())
        items << tddItem(kTddKey, QStringLiteral("TDD"), tddShare(kTddKey), phases, 0, false);

    setItems(items);
    return render(wide);
}

} // namespace Reports
