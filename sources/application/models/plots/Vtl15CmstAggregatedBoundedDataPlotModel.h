#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <memory>

namespace Vtl15 {

class Vtl15CmstAggregatedPlotData;

// One column of computed aggregated plot data as a bounded plot model of a time plot. Created
// after the computation has finished; shares the plot data with the other columns' models and
// keeps the samples of the last data() call for a repeated call with the same arguments.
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

private:
    std::shared_ptr<const Vtl15CmstAggregatedPlotData> m_plotData;
    int m_column = 0;
    Vtl15CmtDateTimeRange m_range;
    qint64 m_cachedFrom = 0;
    qint64 m_cachedTo = 0;
    unsigned m_cachedPixels = 0;
    bool m_cached = false;
    QVector<Vtl15SmgrBoundedDot> m_samples;
};

} // namespace Vtl15
