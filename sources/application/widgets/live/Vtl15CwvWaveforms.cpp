#include "Vtl15CwvWaveforms.h"

#include "LiveScales.h"
#include "LiveWireChannels.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplCurveInfos.h"
#include "Vtl15CplWaveformsUser.h"
#include "Vtl15CwplWaveforms.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kVoltage = Vtl15CplCurvesUser::Index_Voltage;
constexpr int kCurrent = Vtl15CplCurvesUser::Index_Current;
// The nominal voltage scale reaches this many times the nominal voltage.
constexpr double kNominalVoltageFactor = 1.6;

// One period as (nanosecond time, value) points: the time step is 10^9 / rate in single
// precision, and the times are summed in single precision and truncated to whole nanoseconds.
QVector<Vtl15SmgrDot> periodPoints(const QVector<float>& samples, double rate)
{
    QVector<Vtl15SmgrDot> points;
    points.reserve(samples.size());
    const float step = 1.0e9f / float(rate);
    float time = 0.0f;
    for (float sample : samples) {
        points.append({qint64(time), sample});
        time += step;
    }
    return points;
}

} // namespace

Vtl15CwvWaveforms::Vtl15CwvWaveforms(QWidget* parent)
    : Vtl15IwvLivePlot(kNominalVoltageFactor, true, parent)
{
    // The live presentation registers the curves' waveform information the plot is built from.
    Vtl15CagPresenterLiveMode::instance();
    m_ui.setupUi(this);

    finishForm(m_ui.plot);
}

void Vtl15CwvWaveforms::updateValues()
{
    const Vtl15CplWaveforms& model = Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    const QList<quint8> channels = m_ui.plot->channels();
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        if (!model.wires().testFlag(wire))
            continue;
        m_presenter.setWire(wire);
        for (int quantity : {kVoltage, kCurrent}) {
            const double rate = quantity == kVoltage ? m_presenter.voltageSamplingRate()
                                                     : m_presenter.currentSamplingRate();
            const QVector<float> samples =
                quantity == kVoltage ? m_presenter.voltageSamples() : m_presenter.currentSamples();
            // Without a rate (cleared data, or one too small for a time step) the curve keeps
            // what it shows, unless there is nothing to show at all.
            const bool timed = rate > 0.0 && std::isfinite(1.0e9f / float(rate));
            if (!samples.isEmpty() && !timed)
                continue;
            const QVector<Vtl15SmgrDot> points =
                samples.isEmpty() ? QVector<Vtl15SmgrDot>() : periodPoints(samples, rate);
            for (quint8 channel : channels) {
                if (Vtl15CplCurveInfos::wireOfChannel(channel) == wire
                    && Vtl15CplCurveInfos::kindOfChannel(channel) == quantity)
                    m_ui.plot->setSamples(quint8(quantity), channel, points);
            }
        }
    }
    paintGraphColors(m_presenter);
}

void Vtl15CwvWaveforms::setVisibleWires(Wires wires)
{
    QList<quint8> channels;
    for (MeasureChannel channel : channelsForWires(wires))
        channels.append(quint8(channel));
    m_ui.plot->showChannels(channels);
    // The graph's scales are made anew with its curves: they take the chosen scales again.
    applyScales();
}

} // namespace Vtl15
