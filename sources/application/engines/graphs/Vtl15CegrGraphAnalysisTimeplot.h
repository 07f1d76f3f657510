#pragma once

#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CegrLineDraw.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15CmstAggregatedBoundedDataPlotModel;
class Vtl15CmstAggregatedPlotData;
class Vtl15CmtDateTimeRange;
class Vtl15CpaPlot;
class Vtl15CpcWaveformInfo;

// The time plot of recorded aggregates in an analysis: date and time on the horizontal axis, a
// fixed vertical extent, one line per series of every aggregated plot data (data by data, series
// by series), each in the colour the plot settings give its value type. Creates the series'
// models itself and keeps them, the waveforms and their infos alive as long as it lives. Without
// data it warns "Invalid data for the graph" and stays empty. GUI thread.
class Vtl15CegrGraphAnalysisTimeplot : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    using PlotData = QVector<std::shared_ptr<Vtl15CmstAggregatedPlotData>>;
    static constexpr qint64 kVerticalLimit = 1000000;
    // Date and time of day.
    static constexpr int kHorizontalQuantity = 0;

    // The range is only read while the graph is built.
    Vtl15CegrGraphAnalysisTimeplot(const PlotData& plotData, const Vtl15CmtDateTimeRange& range,
                                   QPair<int, int> scalePainterPair, const QColor& background,
                                   const QColor& foreground, PenWidth penWidth,
                                   const Vtl15CpaPlot& plotSettings);
    ~Vtl15CegrGraphAnalysisTimeplot() override;

    const PlotData& plotData() const { return m_plotData; }
    int plotDataCount() const { return m_plotDataCount; }
    const QList<QSharedPointer<Vtl15CmstAggregatedBoundedDataPlotModel>>& dataModels() const
    {
        return m_models;
    }

private:
    PlotData m_plotData;
    int m_plotDataCount = 0;
    QList<QSharedPointer<Vtl15CmstAggregatedBoundedDataPlotModel>> m_models;
    QVector<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>> m_waveforms;
    Vtl15CegrLineDraw m_draw;
};

} // namespace Vtl15
