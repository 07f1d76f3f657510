/*
 * Feeds a time-plot model per channel and lets one graph draw the chosen ones. The constructor
 * sets up the graph and an empty channel set, and initialize must then create the channels before
 * values can reach them. Values are addressed by measure type together with a wire or a channel.
 */
#include "Vtl15IwplTimePlot.h"

#include "ChannelWires.h"
#include "LiveLogging.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15LiveModeVariant.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

Vtl15IwplTimePlot::Vtl15IwplTimePlot(QWidget* parent)
    : Vtl15CwgpCompositePlot(parent)
    , m_graph(LivePlotChannels::lineWidth(), this)
    , m_channels(LiveModeVariant_Timeplot)
{
    if (Vtl15CwgrVerticalRangeChoice* choice = verticalRangeChoice())
        choice->setMiddleChoiceVisible(false);
}

// The destructor is pure in the header but still needs this body, because the destructor of each
// derived class calls it.
Vtl15IwplTimePlot::~Vtl15IwplTimePlot()
{
    // The viewport outlives the graph held here, and the graph's waveforms the channel models.
    setScene(nullptr, PlotType());
    // Members are destroyed in reverse order of declaration, so m_channels goes before m_graph;
    // the graph must let go of its waveforms first.
    m_graph.removeAllWaveforms();
}

void Vtl15IwplTimePlot::initialize(const QList<quint8>& channels)
{
    const Vtl15CmtDateTime now = Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
    const Vtl15CmtDateTimeSpan window = Vtl15CmtDateTimeSpan::fromSeconds(kWindowSeconds);
    // The window ends at the present UTC time: started at 12:05:00 with 300 seconds, it runs from
    // 12:00:00 to 12:05:00, which is ten steps of 30 seconds.
    m_initialRange =
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(now.nanoseconds() - window.nanoseconds()), now);
    const qint64 step = qint64(Vtl15CmtDateTimeSpan::fromSeconds(kStepSeconds).nanoseconds());
    setScene(&m_graph, PlotType());
    // A local copy lets the lambda capture the range by value instead of capturing this.
    const Vtl15CmtDateTimeRange range = m_initialRange;
    m_channels.create(channels, &m_draw, [range, step](const Vtl15CmgValueTypeWithUnit& type) {
        return std::make_shared<Vtl15CmstLiveModeTimePlotModel>(type, range, step);
    });
    setMinimapButtonsVisible(true);
    setVerticalRangeChoiceVisible(true);
    setZoomsVisible(true);
}

void Vtl15IwplTimePlot::appendPoint(quint8 measureType, Wire wire, const Vtl15SmgrDot& point)
{
    Vtl15CmstLiveModeTimePlotModel* model = m_channels.model(channelFor(measureType, wire));
    if (!model) {
        qCDebug(lcWidgetsLive) << "No model for given measure type and wire";
        return;
    }
    model->append(point);
}

void Vtl15IwplTimePlot::setPoints(quint8 measureType, quint8 channel,
                                  const QVector<Vtl15SmgrDot>& points)
{
    // The lambda holds the points by reference, so it must not be kept beyond this call.
    m_channels.forChannel(measureType, channel, [&points](Vtl15CmstLiveModeTimePlotModel& model) {
        model.setData(points);
    });
}

void Vtl15IwplTimePlot::clearPoints(quint8 measureType, quint8 channel)
{
    m_channels.forChannel(measureType, channel,
                          [](Vtl15CmstLiveModeTimePlotModel& model) { model.clear(); });
}

void Vtl15IwplTimePlot::showChannels(const QList<quint8>& channels)
{
    m_channels.show(this, &m_graph, channels);
}

Vtl15CmstLiveModeTimePlotModel* Vtl15IwplTimePlot::channelModel(quint8 channel) const
{
    return m_channels.model(channel);
}

std::shared_ptr<Vtl15CmgrBoundedWaveform> Vtl15IwplTimePlot::channelWaveform(quint8 channel) const
{
    return m_channels.waveform(channel);
}

} // namespace Vtl15
