#include "Vtl15CwvTimePlot.h"

#include "LiveScales.h"
#include "LiveWireChannels.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplCurveInfos.h"
#include "Vtl15CplTimePlotData.h"
#include "Vtl15CplTimePlotUser.h"
#include "Vtl15CwplTimePlot.h"

namespace Vtl15 {

namespace {

constexpr int kVoltage = Vtl15CplCurvesUser::Index_Voltage;
constexpr int kCurrent = Vtl15CplCurvesUser::Index_Current;
// The nominal voltage scale reaches this many times the nominal voltage.
constexpr double kNominalVoltageFactor = 1.1;

// The samples of the history that fall into the plot's window, which ends at the newest one, as
// (nanosecond time, value) points.
QVector<Vtl15SmgrDot> windowPoints(const Vtl15CplTimePlotData& series, int quantity)
{
    QVector<Vtl15SmgrDot> points;
    const QVector<QDateTime>& stamps = series.timeStamps();
    const QVector<float>& values =
        quantity == kVoltage ? series.voltageSamples() : series.currentSamples();
    const int count = qMin(stamps.size(), values.size());
    if (count == 0)
        return points;
    const qint64 window =
        qint64(Vtl15CmtDateTimeSpan::fromSeconds(Vtl15IwplTimePlot::kWindowSeconds).nanoseconds());
    const qint64 newest =
        qint64(Vtl15CmtDateTime::fromQDateTime(stamps.at(count - 1)).nanoseconds());
    int first = count - 1;
    while (first > 0
           && newest - qint64(Vtl15CmtDateTime::fromQDateTime(stamps.at(first - 1)).nanoseconds())
               <= window)
        --first;
    points.reserve(count - first);
    for (int i = first; i < count; ++i)
        points.append(
            {qint64(Vtl15CmtDateTime::fromQDateTime(stamps.at(i)).nanoseconds()), values.at(i)});
    return points;
}

} // namespace

Vtl15CwvTimePlot::Vtl15CwvTimePlot(QWidget* parent)
    : Vtl15IwvLivePlot(kNominalVoltageFactor, false, parent)
{
    // The live presentation registers the curves' waveform information the plot is built from.
    Vtl15CagPresenterLiveMode::instance();
    m_ui.setupUi(this);

    finishForm(m_ui.plot);
}

void Vtl15CwvTimePlot::updateValues()
{
    const Vtl15CplTimePlot& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
    const QList<quint8> channels = m_ui.plot->channels();
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        if (!model.wires().testFlag(wire))
            continue;
        m_presenter.setWire(wire);
        const Vtl15CplTimePlotData& series = m_presenter.series();
        for (int quantity : {kVoltage, kCurrent}) {
            const QVector<Vtl15SmgrDot> points = windowPoints(series, quantity);
            // Every curve of the quantity on the wire: the phase-to-neutral and the
            // phase-to-phase voltage of a phase both carry its voltage.
            for (quint8 channel : channels) {
                if (Vtl15CplCurveInfos::wireOfChannel(channel) == wire
                    && Vtl15CplCurveInfos::kindOfChannel(channel) == quantity)
                    m_ui.plot->setPoints(quint8(quantity), channel, points);
            }
        }
    }
    paintGraphColors(m_presenter);
}

void Vtl15CwvTimePlot::setVisibleWires(Wires wires)
{
    QList<quint8> channels;
    for (MeasureChannel channel : channelsForWires(wires))
        channels.append(quint8(channel));
    m_ui.plot->showChannels(channels);
    // The graph's scales are made anew with its curves: they take the chosen scales again.
    applyScales();
}

} // namespace Vtl15
