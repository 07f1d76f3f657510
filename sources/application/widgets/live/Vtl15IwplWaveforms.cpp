/*
 * Feeds a waveforms model per channel and lets one graph draw the chosen ones. The graph becomes
 * the scene in initialize, which also creates the channels, so samples are pushed after it. Unlike
 * a time plot, the models are made from the value type alone, with no time window or step.
 */
#include "Vtl15IwplWaveforms.h"

#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15LiveModeVariant.h"

namespace Vtl15 {

Vtl15IwplWaveforms::Vtl15IwplWaveforms(QWidget* parent)
    : Vtl15CwgpCompositePlot(parent)
    , m_graph(LivePlotChannels::lineWidth(), this)
    , m_channels(LiveModeVariant_Waveforms)
{
    if (Vtl15CwgrVerticalRangeChoice* choice = verticalRangeChoice())
        choice->setMiddleChoiceVisible(false);
}

// Derived destructors call this body, so it has to exist although the header declares the
// destructor pure.
Vtl15IwplWaveforms::~Vtl15IwplWaveforms()
{
    // The viewport outlives the graph held here, and the graph's waveforms the channel models.
    setScene(nullptr, PlotType());
    // m_channels is declared after m_graph and therefore destroyed before it, so the graph is
    // emptied while the channel models still exist.
    m_graph.removeAllWaveforms();
}

void Vtl15IwplWaveforms::initialize(const QList<quint8>& channels)
{
    setScene(&m_graph, PlotType());
    m_channels.create(channels, &m_draw, [](const Vtl15CmgValueTypeWithUnit& type) {
        return std::make_shared<Vtl15CmstLiveModeWaveformsPlotModel>(type);
    });
    setMinimapButtonsVisible(true);
    setVerticalRangeChoiceVisible(true);
    setZoomsVisible(true);
}

void Vtl15IwplWaveforms::setSamples(quint8 measureType, quint8 channel,
                                    const QVector<Vtl15SmgrDot>& samples)
{
    m_channels.forChannel(measureType, channel,
                          [&samples](Vtl15CmstLiveModeWaveformsPlotModel& model) {
                              // An empty list takes the same path as clearSamples, so setData is
                              // called only with at least one sample.
                              if (samples.isEmpty())
                                  model.clear();
                              else
                                  model.setData(samples);
                          });
}

void Vtl15IwplWaveforms::clearSamples(quint8 measureType, quint8 channel)
{
    m_channels.forChannel(measureType, channel,
                          [](Vtl15CmstLiveModeWaveformsPlotModel& model) { model.clear(); });
}

void Vtl15IwplWaveforms::showChannels(const QList<quint8>& channels)
{
    m_channels.show(this, &m_graph, channels);
}

Vtl15CmstLiveModeWaveformsPlotModel* Vtl15IwplWaveforms::channelModel(quint8 channel) const
{
    return m_channels.model(channel);
}

std::shared_ptr<Vtl15CmgrBoundedWaveform> Vtl15IwplWaveforms::channelWaveform(quint8 channel) const
{
    return m_channels.waveform(channel);
}

} // namespace Vtl15
