#pragma once

#include "LiveLogging.h"
#include "LivePlotChannels.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15IegrDraw.h"

#include <QtCore/QDebug>
#include <QtCore/QList>

#include <functional>
#include <map>
#include <memory>

namespace Vtl15 {

// The channels of a live composite plot: per channel code a plot data model and the bounded
// waveform that draws it, both made once from the channel list; which of them the graph draws
// is chosen later. Model is the channel's plot data model. GUI thread.
template <typename Model>
class LivePlotChannelSet
{
public:
    using ModelFactory = std::function<std::shared_ptr<Model>(const Vtl15CmgValueTypeWithUnit&)>;

    // variant: the live-mode variant under which the channels' waveform informations are kept.
    explicit LivePlotChannelSet(int variant)
        : m_variant(variant)
    {
    }

    // Channels without waveform information are left out.
    void create(const QList<quint8>& channels, Vtl15IegrDraw* draw, const ModelFactory& makeModel)
    {
        for (quint8 channel : channels) {
            const Vtl15CmgValueTypeWithUnit valueType = LivePlotChannels::channelValueType(channel);
            const auto info = LivePlotChannels::waveformInfo(m_variant, valueType);
            if (!info)
                continue;
            std::shared_ptr<Model> model = makeModel(valueType);
            auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
            waveform->setDataModel(model.get());
            waveform->setDraw(draw);
            waveform->setWaveformInfo(info);
            m_models[channel] = model;
            m_waveforms[channel] = waveform;
        }
    }

    // The graph draws the listed channels, in the list's order, each with its present waveform
    // information.
    void show(Vtl15CwgpCompositePlot* plot, Vtl15CegrGraph* graph, const QList<quint8>& channels)
    {
        if (!plot->graph() || !graph)
            return;
        plot->setUpdatesEnabled(false);
        graph->removeAllWaveforms();
        plot->setScene(nullptr, PlotType());
        for (quint8 channel : channels) {
            const auto found = m_waveforms.find(channel);
            if (found == m_waveforms.end()) {
                qCDebug(lcWidgetsLive) << "No waveform for channel" << int(channel);
                qCDebug(lcWidgetsLive)
                    << "channel" << int(channel) << "is not among the plot's channels";
                continue;
            }
            const auto info = LivePlotChannels::waveformInfo(
                m_variant, LivePlotChannels::channelValueType(channel));
            if (info)
                found->second->setWaveformInfo(info);
            graph->addWaveform(found->second);
        }
        plot->setScene(graph, PlotType());
        plot->setUpdatesEnabled(true);
    }

    // The models of the channels whose value type has the measure type and that are measured
    // on the channel.
    template <typename Action>
    void forChannel(quint8 measureType, quint8 channel, Action action)
    {
        const auto found = m_models.find(channel);
        if (found != m_models.end()
            && found->second->valueType().valueType().measureType() == measureType)
            action(*found->second);
    }

    Model* model(quint8 channel) const
    {
        const auto found = m_models.find(channel);
        return found == m_models.end() ? nullptr : found->second.get();
    }
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform(quint8 channel) const
    {
        const auto found = m_waveforms.find(channel);
        return found == m_waveforms.end() ? nullptr : found->second;
    }
    QList<quint8> channels() const
    {
        QList<quint8> codes;
        for (const auto& entry : m_models)
            codes.append(entry.first);
        return codes;
    }

private:
    int m_variant = 0;
    std::map<quint8, std::shared_ptr<Model>> m_models;
    std::map<quint8, std::shared_ptr<Vtl15CmgrBoundedWaveform>> m_waveforms;
};

} // namespace Vtl15
