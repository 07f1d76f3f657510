#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmstAggregatedPlotData;

// One column of computed aggregated plot data as a bounded plot model of a time plot. Created
// after the computation has finished; shares the plot data with the other columns' models. Keeps
// the samples of the last data() call for a repeated call with the same arguments, the single
// sample of a whole range (pixel count 1, what the graph asks for the column's bounds) apart
// from those of a drawn range: a graph asks for both at every paint, and neither answer may cost
// a walk through rows the other one read.
class Vtl15CmstAggregatedBoundedDataPlotModel final : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    Vtl15CmstAggregatedBoundedDataPlotModel(
        std::shared_ptr<const Vtl15CmstAggregatedPlotData> plotData,
        const Vtl15CmtDateTimeRange& range, int column, QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // The range given at construction.
    QPair<qint64, qint64> horizontalRange() const override;
    // The column's averaging period.
    qint64 resolution() const override;
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) override;
    // The plot data's overview line of the column; kept nowhere (it costs no sample).
    std::optional<Vtl15CmstRowOverview::Line> overviewLine(qint64 from, qint64 to,
                                                           unsigned pixelCount) override;

private:
    // The answer of one request, kept for the same request.
    struct Cached
    {
        qint64 from = 0;
        qint64 to = 0;
        unsigned pixels = 0;
        bool valid = false;
        QVector<Vtl15SmgrBoundedDot> samples;
    };

    std::shared_ptr<const Vtl15CmstAggregatedPlotData> m_plotData;
    int m_column = 0;
    Vtl15CmtDateTimeRange m_range;
    // Requests of one pixel, and all others.
    Cached m_bounds;
    Cached m_drawn;
};

} // namespace Vtl15
