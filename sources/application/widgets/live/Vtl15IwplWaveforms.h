#pragma once

#include "LivePlotChannelSet.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CegrLiveWaveformsGraph.h"
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15SmgrDot.h"

namespace Vtl15 {

// Base of the live waveforms plot: the sampled waveforms of one period of every voltage and
// current channel. Per channel it holds a waveforms model and the waveform drawing it; the live
// view pushes samples into a channel and chooses which channels are drawn. GUI thread.
class Vtl15IwplWaveforms : public Vtl15CwgpCompositePlot
{
    Q_OBJECT

public:
    explicit Vtl15IwplWaveforms(QWidget* parent = nullptr);
    ~Vtl15IwplWaveforms() override = 0;

    // Builds the channels once; channels without waveform information are left out.
    void initialize(const QList<quint8>& channels);
    // The samples replace those of the channel when it holds the measure type; an empty list
    // clears it.
    void setSamples(quint8 measureType, quint8 channel, const QVector<Vtl15SmgrDot>& samples);
    void clearSamples(quint8 measureType, quint8 channel);
    // The graph draws these channels in this order; unknown ones are skipped.
    void showChannels(const QList<quint8>& channels);

    Vtl15CegrLiveWaveformsGraph* liveGraph() { return &m_graph; }
    Vtl15CmstLiveModeWaveformsPlotModel* channelModel(quint8 channel) const;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> channelWaveform(quint8 channel) const;
    QList<quint8> channels() const { return m_channels.channels(); }

private:
    Vtl15CegrLiveWaveformsGraph m_graph;
    Vtl15CegrLineDraw m_draw;
    LivePlotChannelSet<Vtl15CmstLiveModeWaveformsPlotModel> m_channels;
};

} // namespace Vtl15
