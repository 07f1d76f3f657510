/*
 * Collects the item pairs of one power class for the additional averaging. The power class selects
 * the channels and is also passed to every record, in the place where the other norms pass
 * kAllSamples.
 */
#include "ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot.h"

#include "ReportsDataSet.h"

namespace Reports {

ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot::
    ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot(ReportsData* reportsData,
                                                                   const QLocale& locale,
                                                                   int powerClass, QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
    , m_powerClass(powerClass)
{
    buildScaleLabels();
}

QImage ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot::generatePlotImage(bool wide)
{
    const QList<int> channels = dataSet()->microinstallationPhases(m_powerClass, false);
    QVector<ReportsProbabilityPlotItem> items;
    // The additional averaging keeps its voltage in bands 2 and 3, its harmonics under keys 2
    // and 3.
    addVoltagePair(items, {2, 3}, channels, m_powerClass);
    addThdPair(items, {2, 3}, channels, m_powerClass);
    addHarmonicsPair(items, {2, 3}, channels, m_powerClass);
    // Takes no band list: it uses bands 0 and 1, as in the standard averaging, and adds nothing if
    // the mains or channel test in the base class fails.
    addUnbalancePair(items, m_powerClass);

    setItems(items);
    return render(wide);
}

} // namespace Reports
