#pragma once

#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A short stretch of raw waveform samples of an R26 analyzer ("Oo"): what is asked (encoding,
// voltage and current channels, periods, mains frequency) and the samples per channel that came
// back, each as integer x the quantity's scale.
class Vtl15CmmR26OscillogramValues
{
public:
    enum Frequency : quint8 {
        Frequency_50Hz = 0,
        Frequency_60Hz = 1
    };
    enum FrameType : int {
        FrameType_128xUChar = 0,
        FrameType_256xUChar = 1,
        FrameType_256xUShort = 2
    };
    enum Quantity : int {
        Quantity_Voltage = 0,
        Quantity_Current = 1
    };

    static constexpr int kChannelMaskLimit = 0x10;
    static constexpr quint8 kDefaultPeriods = 2;

    // 50 Hz, 2 periods, 256 16-bit samples per period, no channels, scales 1, every sample
    // invalidFloat().
    Vtl15CmmR26OscillogramValues();
    Vtl15CmmR26OscillogramValues(const Vtl15CmmR26OscillogramValues&) = default;
    Vtl15CmmR26OscillogramValues& operator=(const Vtl15CmmR26OscillogramValues&) = default;
    virtual ~Vtl15CmmR26OscillogramValues();

    // The wires L1, L2, L3, N a channel mask holds, in this order; the quantities in block order.
    static QList<Wire> wiresOf(int mask);
    static const QList<Quantity>& quantities();

    quint8 frequency() const { return m_frequency; }
    // 0 or 1; another logs "Value not handled in switch:" and keeps the old one.
    void setFrequency(quint8 frequency);
    // The mains frequency in hertz the selector stands for (50 or 60).
    int frequencyHz() const;
    quint8 periods() const { return m_periods; }
    // A count valid for the stored frequency; another logs "Invalid periods count:".
    void setPeriods(quint8 periods);
    // 1-10 periods at 50 Hz, 1-12 at 60 Hz.
    static bool isPeriodsCountValid(quint8 frequency, quint8 periods);
    int frameType() const { return m_frameType; }
    // 0 to 2; another logs "Value not handled in switch:" and keeps the old one.
    void setFrameType(int frameType);
    // 128 or 256; 0 (after the warning) for a frame type outside 0-2.
    static int samplesPerPeriod(int frameType);
    int samplesPerPeriod() const { return samplesPerPeriod(m_frameType); }
    // 1 or 2; 0 for a frame type outside 0-2.
    static int bytesPerSample(int frameType);
    // samples per period x periods.
    int samplesPerChannel() const { return samplesPerPeriod() * m_periods; }

    int channels(int quantity) const;
    // A mask below 16 ("Invalid argument" else); another quantity warns.
    void setChannels(int quantity, int mask);
    int channelCount(int quantity) const;
    float scale(int quantity) const;
    void setScale(int quantity, float scale);
    // A copy of the wire's samples; empty for another wire or quantity.
    QVector<float> samples(int quantity, Wire wire) const;
    // samples per channel values exactly ("Invalid size"), a wire L1-N ("Invalid argument"), a
    // quantity 0 or 1; else nothing is stored.
    void setSamples(int quantity, Wire wire, const QVector<float>& samples);
    static bool isSizeValid(int frameType, quint8 periods, const QVector<float>& samples);

    // Every field; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26OscillogramValues& a,
                           const Vtl15CmmR26OscillogramValues& b);
    friend bool operator!=(const Vtl15CmmR26OscillogramValues& a,
                           const Vtl15CmmR26OscillogramValues& b)
    {
        return !(a == b);
    }

private:
    static bool isQuantity(int quantity);

    quint8 m_frequency = Frequency_50Hz;
    quint8 m_periods = kDefaultPeriods;
    int m_frameType = FrameType_256xUShort;
    int m_voltageChannels = 0;
    int m_currentChannels = 0;
    QVector<QVector<float>> m_voltageSamples;
    QVector<QVector<float>> m_currentSamples;
    float m_voltageScale = 1.0f;
    float m_currentScale = 1.0f;
};

} // namespace Vtl15
