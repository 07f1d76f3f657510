#pragma once

#include "Vtl15CegrGraphDual.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CpaPlot;
class Vtl15CpcWaveformInfo;
class Vtl15ImstBoundedDataPlotModel;

// The graph of the recorded waveforms of one event in a plot window: one line per channel in the
// configured colour of its value type (the time from the shown range's start on the horizontal
// axis, each channel against its own value range) and the
// event zones, the spans around the event's begin and end, shaded behind the lines. Built
// completely by its constructor; keeps the series, the waveforms and their infos alive as long
// as it lives. Built on the dual graph, so that the dual oscillograms share the event zones; with
// single waveforms it paints as the graph base. GUI thread.
class Vtl15CegrGraphAnalysisOscillograms : public Vtl15CegrGraphDual
{
    Q_OBJECT

public:
    using Series = QList<QSharedPointer<Vtl15ImstBoundedDataPlotModel>>;
    // The time counted from the start of the horizontal range.
    static constexpr int kHorizontalQuantity = 1;
    static constexpr qint64 kVerticalLimit = 1000000;

    // An event zone and whether it lies at the event's end (true) or begin (false).
    struct EventZone
    {
        Vtl15CmtDateTimeRange range;
        bool atEnd = false;
    };

    // plotSettings gives each line its colour; it is read only here.
    Vtl15CegrGraphAnalysisOscillograms(const Series& series, QPair<int, int> scalePainterPair,
                                       const QColor& background, const QColor& foreground,
                                       PenWidth penWidth, const Vtl15CpaPlot& plotSettings,
                                       QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisOscillograms() override;

    const Series& series() const { return m_series; }
    void addEventZone(const Vtl15CmtDateTimeRange& range, bool atEnd);
    const QList<EventZone>& eventZones() const { return m_zones; }

    void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) override;

protected:
    // For derived graphs that put their own waveforms in: no series of its own.
    Vtl15CegrGraphAnalysisOscillograms(QPair<int, int> scalePainterPair, const QColor& background,
                                       const QColor& foreground, PenWidth penWidth,
                                       QObject* parent);
    // A new info for the model's line, in the configured colour of its value type.
    static QSharedPointer<Vtl15CpcWaveformInfo>
    seriesInfo(const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model,
               const Vtl15CpaPlot& plotSettings);
    // Keeps the waveform, adds it to the graph and takes it out again on destruction.
    void keepWaveform(const std::shared_ptr<Vtl15ImgrWaveform>& waveform,
                      const QSharedPointer<Vtl15CpcWaveformInfo>& info);

    Vtl15CegrLineDraw m_draw;

private:
    Series m_series;
    QList<EventZone> m_zones;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    std::vector<std::shared_ptr<Vtl15ImgrWaveform>> m_kept;
};

} // namespace Vtl15
