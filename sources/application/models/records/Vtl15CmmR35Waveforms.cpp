/*
 * Keeps voltage and current samples in two maps keyed by wire, beside the settings of the request
 * and the reported frequency. Reads choose their map through channelsOf, while setSamples makes
 * the same choice itself, so a new quantity has to be added in both places.
 */
#include "Vtl15CmmR35Waveforms.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {
constexpr float kClearedFrequencyValue = 50.0f;

bool equalChannels(const Vtl15CmgMap<Wire, QVector<float>>& a,
                   const Vtl15CmgMap<Wire, QVector<float>>& b)
{
    // Equal key lists ensure that each lookup in b finds a stored channel. A channel with no
    // samples therefore differs from a missing one.
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!Vtl15CegcR35Float::isEqual(it.value(), b.value(it.key())))
            return false;
    }
    return true;
}
} // namespace

Vtl15CmmR35Waveforms::Vtl15CmmR35Waveforms()
    : m_frequencyValue(invalidFloat())
{
}

Vtl15CmmR35Waveforms::~Vtl15CmmR35Waveforms() = default;

// Null stands for an unknown quantity, and callers must test for it before use.
const Vtl15CmmR35Waveforms::Channels* Vtl15CmmR35Waveforms::channelsOf(int quantity) const
{
    switch (quantity) {
    case Quantity_Voltage: return &m_voltageSamples;
    case Quantity_Current: return &m_currentSamples;
    default: return nullptr;
    }
}

const QVector<float>& Vtl15CmmR35Waveforms::samples(int quantity, Wire wire) const
{
    // Static because a reference is returned, which must outlive the call.
    static const QVector<float> none;
    const Channels* channels = channelsOf(quantity);
    if (channels == nullptr)
        return none;
    const auto found = channels->constFind(wire);
    return found == channels->constEnd() ? none : found.value();
}

// An empty vector still creates the channel: samples then looks the same as for a wire not held,
// and only channels tells the two apart.
void Vtl15CmmR35Waveforms::setSamples(int quantity, Wire wire, const QVector<float>& samples)
{
    if (quantity == Quantity_Voltage)
        m_voltageSamples.insert(wire, samples);
    else if (quantity == Quantity_Current)
        m_currentSamples.insert(wire, samples);
}

QList<Wire> Vtl15CmmR35Waveforms::channels(int quantity) const
{
    const Channels* channels = channelsOf(quantity);
    return channels == nullptr ? QList<Wire>() : channels->keys();
}

void Vtl15CmmR35Waveforms::clear()
{
    m_dataFormat = DataFormat_Short;
    m_periods = 2;
    m_voltageSamples.clear();
    m_currentSamples.clear();
    m_frequency = Frequency_50Hz;
    // A new record holds not-a-number here, so it does not compare equal to a cleared one.
    m_frequencyValue = kClearedFrequencyValue;
}

bool operator==(const Vtl15CmmR35Waveforms& a, const Vtl15CmmR35Waveforms& b)
{
    // The frequency value goes through the float rule so that two records still without a
    // delivered value can be equal.
    return a.m_dataFormat == b.m_dataFormat && a.m_periods == b.m_periods
        && equalChannels(a.m_voltageSamples, b.m_voltageSamples)
        && equalChannels(a.m_currentSamples, b.m_currentSamples) && a.m_frequency == b.m_frequency
        && Vtl15CegcR35Float::isEqual(a.m_frequencyValue, b.m_frequencyValue);
}

} // namespace Vtl15
