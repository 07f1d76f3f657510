/*
 * Collects the item pairs of one power class for the standard averaging, with bands and keys 0 and
 * 1 where the additional averaging uses 2 and 3. The power class selects the channels and the
 * entries read from the records. Each required share is read from its record and used twice, as
 * the number in the title and as the limit of the bars.
 */
#include "ReportsMicroinstallationsNormProbabilityStandardAverangePlot.h"

#include "ReportsDataPltPst.h"
#include "ReportsDataSet.h"
#include "Vtl15Averaging.h"

namespace Reports {
namespace {

// Frequency items only for data averaged over more than 5 s.
constexpr unsigned char kLastAveragingWithoutFrequency = Vtl15::Averaging_5s;

} // namespace

ReportsMicroinstallationsNormProbabilityStandardAverangePlot::
    ReportsMicroinstallationsNormProbabilityStandardAverangePlot(ReportsData* reportsData,
                                                                 const QLocale& locale,
                                                                 int powerClass, QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
    , m_powerClass(powerClass)
{
    buildScaleLabels();
}

QImage ReportsMicroinstallationsNormProbabilityStandardAverangePlot::generatePlotImage(bool wide)
{
    const ReportsDataSet& set = *dataSet();
    const QList<int> channels = set.microinstallationPhases(m_powerClass, false);
    QVector<ReportsProbabilityPlotItem> items;

    // Relies on the averaging codes growing with the averaging time; at exactly Averaging_5s the
    // frequency pair is still left out.
    if (set.averaging() > kLastAveragingWithoutFrequency) {
        for (const int band : {0, 1}) {
            const double required = frequencyShare(band, m_powerClass);
            items << frequencyItem(shareTitle("Frequency (%1% of measurements)", required), band,
                                   required, m_powerClass);
        }
    }
    addVoltagePair(items, {0, 1}, channels, m_powerClass);
    addThdPair(items, {0, 1}, channels, m_powerClass);
    addHarmonicsPair(items, {0, 1}, channels, m_powerClass);
    // This pair comes from two separate records, not from two bands of one record.
    for (const ReportsDataPltPst* record : {set.pst(), set.pstSecondary()}) {
        const double required = flickerShare(*record, m_powerClass);
        items << flickerItem(*record, shareTitle("PST (%1% of measurements)", required), required,
                             channels, m_powerClass);
    }
    addUnbalancePair(items, m_powerClass);

    setItems(items);
    return render(wide);
}

} // namespace Reports
