/*
 * Joins the frequency record's ranges with their shares into a single item and draws it. Colour
 * follows from comparing a share with its limit, so the limits are chosen to fix it: 0 for the
 * normal range and 101 for the others.
 */
#include "ReportsFrequencyStatisticsPlot.h"

#include "ReportPlotTexts.h"
#include "ReportsDataFrequency.h"

namespace Reports {
namespace {

constexpr int kDivisions = 2;
constexpr int kScaleMaximum = 100;
// Above every share, so that every range but the normal one is drawn red.
constexpr double kOutsideRangeLimit = 101.0;

} // namespace

ReportsFrequencyStatisticsPlot::ReportsFrequencyStatisticsPlot(
    const ReportsDataFrequency* frequencyRecord, QObject* parent)
    : ReportsProbabilityPlot(parent)
    , m_frequencyRecord(frequencyRecord)
{
    setDivisions(kDivisions);
    setRange(0, kScaleMaximum);
    buildScaleLabels();
    setTitle(plotText("[%]"));
}

QImage ReportsFrequencyStatisticsPlot::generatePlotImage(int precision, bool wide)
{
    setItems({frequencyItem(precision)});
    return render(wide);
}

ReportsProbabilityPlotItem ReportsFrequencyStatisticsPlot::frequencyItem(int precision) const
{
    ReportsProbabilityPlotItem item(plotText("Frequency"));
    // Without a record the item keeps its title and has no rows.
    if (!m_frequencyRecord)
        return item;
    const QMap<int, CommonRepresentations::DoubleInterval> ranges = m_frequencyRecord->intervals();
    const QMap<int, double> shares = m_frequencyRecord->intervalShares();
    // The two maps are joined by range key, and a range without a share counts as 0, so its row
    // still appears. For example 99.2 in range 2 is set against 0 and passes, while 0.8 in range 1
    // is set against 101 and cannot.
    for (auto range = ranges.cbegin(); range != ranges.cend(); ++range) {
        item.addValue(range.value().comparisonText(QStringLiteral("f"), precision),
                      shares.value(range.key(), 0.0),
                      range.key() == kNormalRange ? 0.0 : kOutsideRangeLimit);
    }
    return item;
}

QPair<QColor, QString> ReportsFrequencyStatisticsPlot::shortBarLabel(double value) const
{
    // arg() writes up to six significant digits and ignores the locale: 33.333333 reads 33.3333%.
    return qMakePair(QColor(Qt::black), QStringLiteral("%1%").arg(value));
}

} // namespace Reports
