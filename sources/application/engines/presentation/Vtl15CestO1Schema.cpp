/*
 * Builds the waveform and RMS channel lists anew at each call from the two referenced sections, so
 * a changed setting shows in the next list. Both public lists go through append, which picks the
 * channels of one quantity and stamps them with the value code.
 */
#include "Vtl15CestO1Schema.h"

#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsOscillogramOverridable.h"

#include <algorithm>

namespace Vtl15 {

namespace {

// Waveform settings of the recording's own channels (source 0), by quantity.
constexpr int kSourceRecorded = 0;
constexpr int kMeasureVoltage = 0;
constexpr int kMeasureCurrent = 1;

} // namespace

Vtl15CestO1Schema::Vtl15CestO1Schema(const Vtl15CpsOscillogramOverridable& oscillogram,
                                     const Vtl15CpsGeneral& general)
    : m_oscillogram(oscillogram)
    , m_general(general)
{
}

Vtl15CestO1Schema::~Vtl15CestO1Schema() = default;

void Vtl15CestO1Schema::append(QVector<Vtl15CmgValueType>& list, bool voltages, qint32 value) const
{
    // The neutral channel has its own switch per quantity: N-PE for voltages, N for currents.
    const bool withNeutral =
        voltages ? m_general.isNpeVoltageEnabled() : m_general.isNCurrentEnabled();
    QList<MeasureChannel> channels =
        m_general.channelSet(m_general.mainsType(), withNeutral, false, voltages);
    // Sorts this quantity's channels only; across the list, voltages stay ahead of currents
    // because callers append them first.
    std::sort(channels.begin(), channels.end());
    ValueTypeBuilder builder;
    builder.setOption(m_general.isNCurrentCalculationEnabled());
    const quint8 measureType = voltages ? quint8(kMeasureVoltage) : quint8(kMeasureCurrent);
    for (const MeasureChannel channel : channels)
        list.append(builder.make(measureType, quint8(channel), value, 0));
}

QVector<Vtl15CmgValueType> Vtl15CestO1Schema::waveformValueTypes() const
{
    QVector<Vtl15CmgValueType> list;
    if (m_oscillogram.isChecked(kSourceRecorded, kMeasureVoltage))
        append(list, true, kValueWaveform);
    if (m_oscillogram.isChecked(kSourceRecorded, kMeasureCurrent))
        append(list, false, kValueWaveform);
    return list;
}

QVector<Vtl15CmgValueType> Vtl15CestO1Schema::rmsValueTypes() const
{
    QVector<Vtl15CmgValueType> list;
    append(list, true, kValueRms);
    // Currents hang on the clamps here, not on the oscillogram check: with voltage checked,
    // current unchecked and clamps allowed, the waveform list holds voltages alone (252), the RMS
    // list voltages and currents (253).
    if (m_general.isClampsTypeAllowed())
        append(list, false, kValueRms);
    return list;
}

} // namespace Vtl15
