#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Frequency.h"
#include "Vtl15ImmR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Vtl15 {

// The live waveforms of an R35-family analyzer: the sample coding and the number of mains
// periods asked for, the requested voltage and current channels with their samples, and the
// mains frequency the answer reports.
class Vtl15CmmR35Waveforms : public Vtl15ImmR35
{
public:
    enum DataFormat : int {
        // 8-bit samples at 10240 Hz.
        DataFormat_Char = 0,
        // 16-bit samples at 10240 Hz.
        DataFormat_Short = 1,
        // 8-bit samples at 5120 Hz.
        DataFormat_CharHalfRate = 2
    };
    enum Quantity : int {
        Quantity_Voltage = 0,
        Quantity_Current = 1
    };

    Vtl15CmmR35Waveforms();
    Vtl15CmmR35Waveforms(const Vtl15CmmR35Waveforms&) = default;
    Vtl15CmmR35Waveforms& operator=(const Vtl15CmmR35Waveforms&) = default;
    ~Vtl15CmmR35Waveforms() override;

    DataFormat dataFormat() const { return m_dataFormat; }
    void setDataFormat(DataFormat format) { m_dataFormat = format; }
    quint8 periods() const { return m_periods; }
    void setPeriods(quint8 periods) { m_periods = periods; }
    Frequency frequency() const { return m_frequency; }
    void setFrequency(Frequency frequency) { m_frequency = frequency; }
    float frequencyValue() const { return m_frequencyValue; }
    void setFrequencyValue(float value) { m_frequencyValue = value; }

    // The channel's samples, or a shared empty vector for another quantity or a wire not held.
    const QVector<float>& samples(int quantity, Wire wire) const;
    // Inserts or replaces; nothing for another quantity.
    void setSamples(int quantity, Wire wire, const QVector<float>& samples);
    // The wires of a quantity, ascending; empty for another quantity.
    QList<Wire> channels(int quantity) const;

    // Format 1, two periods, frequency 0 and frequency value 50.0 (a new record has a
    // not-a-number value), no channels.
    void clear() override;

    friend bool operator==(const Vtl15CmmR35Waveforms& a, const Vtl15CmmR35Waveforms& b);
    friend bool operator!=(const Vtl15CmmR35Waveforms& a, const Vtl15CmmR35Waveforms& b)
    {
        return !(a == b);
    }

private:
    using Channels = Vtl15CmgMap<Wire, QVector<float>>;
    const Channels* channelsOf(int quantity) const;

    DataFormat m_dataFormat = DataFormat_Short;
    quint8 m_periods = 2;
    Channels m_voltageSamples;
    Channels m_currentSamples;
    Frequency m_frequency = Frequency_50Hz;
    float m_frequencyValue;
};

} // namespace Vtl15
