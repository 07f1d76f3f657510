#pragma once

#include "LivePlotChannelSet.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CegrLiveTimeplotGraph.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15SmgrDot.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// Base of the live time plot: the values of the last minutes of every voltage and current
// channel over time. Per channel it holds a time-plot model and the waveform drawing it; the
// live view pushes values into a channel and chooses which channels are drawn. GUI thread.
class Vtl15IwplTimePlot : public Vtl15CwgpCompositePlot
{
    Q_OBJECT

public:
    static constexpr quint64 kWindowSeconds = 300;
    static constexpr quint64 kStepSeconds = 30;

    explicit Vtl15IwplTimePlot(QWidget* parent = nullptr);
    ~Vtl15IwplTimePlot() override = 0;

    // Builds the channels once; channels without waveform information are left out.
    void initialize(const QList<quint8>& channels);
    // The point goes to the channel of the measure type on the wire; a channel the plot does
    // not have gets nothing (debug "No model for given measure type and wire").
    void appendPoint(quint8 measureType, Wire wire, const Vtl15SmgrDot& point);
    // The points replace those of the channel when it holds the measure type; an empty list
    // clears it.
    void setPoints(quint8 measureType, quint8 channel, const QVector<Vtl15SmgrDot>& points);
    // The channel's window restarts at the present time.
    void clearPoints(quint8 measureType, quint8 channel);
    // The graph draws these channels in this order; unknown ones are skipped.
    void showChannels(const QList<quint8>& channels);

    Vtl15CegrLiveTimeplotGraph* liveGraph() { return &m_graph; }
    Vtl15CmstLiveModeTimePlotModel* channelModel(quint8 channel) const;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> channelWaveform(quint8 channel) const;
    QList<quint8> channels() const { return m_channels.channels(); }
    // The window the channels started with.
    const Vtl15CmtDateTimeRange& initialRange() const { return m_initialRange; }

private:
    Vtl15CegrLiveTimeplotGraph m_graph;
    Vtl15CegrLineDraw m_draw;
    LivePlotChannelSet<Vtl15CmstLiveModeTimePlotModel> m_channels;
    Vtl15CmtDateTimeRange m_initialRange;
};

} // namespace Vtl15
