/*
 * Draws the items of one record key and one day, both fixed at construction, so another key or day
 * needs another plot object. The day selects the measured values only: the share helpers read the
 * required shares at day 0. All items are built with the no-data test on, so a phase without data
 * shows a message instead of a bar.
 */
#include "ReportsIEEE519NormProbabilityPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataSet.h"

namespace Reports {
namespace {

constexpr int kHarmonicsOrderLimit = 50;

} // namespace

ReportsIEEE519NormProbabilityPlot::ReportsIEEE519NormProbabilityPlot(ReportsData* reportsData,
                                                                     const QLocale& locale,
                                                                     int recordKey, int dayIndex,
                                                                     QObject* parent)
    : ReportsNormProbabilityPlot(reportsData, locale, parent)
    , m_recordKey(recordKey)
    , m_dayIndex(dayIndex)
{
    buildScaleLabels();
}

QImage ReportsIEEE519NormProbabilityPlot::generatePlotImage(bool wide)
{
    const QList<int> phases = dataSet()->phases(false);
    const bool voltageItems = m_recordKey != kCurrentOnlyKey;
    QVector<ReportsProbabilityPlotItem> items;

    if (voltageItems) {
        const double required = harmonicsShare(m_recordKey, kFirstOrder, kAllSamples);
        items << harmonicsItem(m_recordKey, kHarmonicsOrderLimit,
                               shareTitle("Harmonics U [to 50] (%1% of measurements)", required),
                               required, phases, kAllSamples, m_dayIndex, true);
    }
    const double currentRequired = currentHarmonicsShare(m_recordKey, kFirstOrder, kAllSamples);
    // The record key serves here as the limit variant within the total current record, whereas
    // tddItem() below uses it to select the record itself.
    items << currentHarmonicsItem(
        m_recordKey, shareTitle("Harmonics I [to 50] (%1% of measurements)", currentRequired),
        currentRequired, phases, m_dayIndex, true);
    // Tested a second time, apart from the block above, so that the order stays Harmonics U,
    // Harmonics I, THD U, TDD I.
    if (voltageItems)
        items << thdItem(m_recordKey, plotText("THD U"),
                         harmonicsShare(m_recordKey, kThdOrder, kAllSamples), phases, kAllSamples,
                         m_dayIndex, true);
    items << tddItem(m_recordKey, QStringLiteral("TDD I"), tddShare(m_recordKey), phases,
                     m_dayIndex, true);

    setItems(items);
    return render(wide);
}

} // namespace Reports
