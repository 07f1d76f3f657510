/*
 * Checks and stores the settings of a waveform request together with the samples for each quantity
 * and wire. Small lookup tables define which frequencies, frame types and wires exist, and the
 * setters consult them before changing a field. The settings build on each other: the frequency
 * limits the periods, and frame type and periods together fix the exact sample count that
 * setSamples accepts. A caller therefore sets frequency, then periods and frame type, and the
 * samples last.
 */
#include "Vtl15CmmR26OscillogramValues.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kWireCount = 4;
// The largest samplesPerPeriod in frameShapes(); it sizes the placeholder vectors of a new record.
constexpr int kMaxSamplesPerPeriod = 256;

const QList<Wire>& oscillogramWires()
{
    static const QList<Wire> s_oscillogramWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return s_oscillogramWires;
}

const Vtl15CmgMap<Wire, quint8>& wireIndices()
{
    static const Vtl15CmgMap<Wire, quint8> s_oscillogramWireIndices = Vtl15CmgMap<Wire, quint8>()
        << qMakePair(Wire_L1, quint8(0)) << qMakePair(Wire_L2, quint8(1))
        << qMakePair(Wire_L3, quint8(2)) << qMakePair(Wire_N, quint8(3));
    return s_oscillogramWireIndices;
}

// Periods an analyzer sends at most, by frequency selector.
const Vtl15CmgMap<quint8, quint8>& maxPeriods()
{
    // Also the list of accepted selectors: setFrequency takes a frequency only if it is a key
    // here, so a new one needs its limit in this table.
    static const Vtl15CmgMap<quint8, quint8> s_maxPeriods = Vtl15CmgMap<quint8, quint8>()
        << qMakePair(quint8(Vtl15CmmR26OscillogramValues::Frequency_50Hz), quint8(10))
        << qMakePair(quint8(Vtl15CmmR26OscillogramValues::Frequency_60Hz), quint8(12));
    return s_maxPeriods;
}

// How one frame type encodes a channel. For example {256, 2} means that one period of one channel
// takes 256 * 2 = 512 bytes, and the default two periods take 1024.
struct FrameShape
{
    int samplesPerPeriod;
    int bytesPerSample;
};

const Vtl15CmgMap<int, FrameShape>& frameShapes()
{
    static const Vtl15CmgMap<int, FrameShape> s_frameShapes = Vtl15CmgMap<int, FrameShape>()
        << qMakePair(int(Vtl15CmmR26OscillogramValues::FrameType_128xUChar), FrameShape{128, 1})
        << qMakePair(int(Vtl15CmmR26OscillogramValues::FrameType_256xUChar), FrameShape{256, 1})
        << qMakePair(int(Vtl15CmmR26OscillogramValues::FrameType_256xUShort), FrameShape{256, 2});
    return s_frameShapes;
}

// Shared warning for a selector that has no table entry or branch; the caller decides what to
// return or keep.
void notHandled(int value)
{
    qWarning() << "Value not handled in switch:" << value;
}

} // namespace

// The outer vectors get one entry per wire here and are never resized, so indices 0 to 3 from
// wireIndices() always fit. Each placeholder holds 256 values whatever the periods are: with the
// defaults samplesPerChannel() is 512, while samples() still returns 256 values for a channel not
// yet set.
Vtl15CmmR26OscillogramValues::Vtl15CmmR26OscillogramValues()
    : m_voltageSamples(kWireCount, QVector<float>(kMaxSamplesPerPeriod, invalidFloat()))
    , m_currentSamples(kWireCount, QVector<float>(kMaxSamplesPerPeriod, invalidFloat()))
{
}

Vtl15CmmR26OscillogramValues::~Vtl15CmmR26OscillogramValues() = default;

QList<Wire> Vtl15CmmR26OscillogramValues::wiresOf(int mask)
{
    QList<Wire> result;
    // Walks the fixed wire list rather than the bits of the mask, which gives the L1, L2, L3, N
    // order; bits that belong to no listed wire are ignored.
    for (Wire wire : oscillogramWires()) {
        if ((mask & wire) == wire)
            result.append(wire);
    }
    return result;
}

const QList<Vtl15CmmR26OscillogramValues::Quantity>& Vtl15CmmR26OscillogramValues::quantities()
{
    static const QList<Quantity> s_oscillogramQuantities = {Quantity_Voltage, Quantity_Current};
    return s_oscillogramQuantities;
}

void Vtl15CmmR26OscillogramValues::setFrequency(quint8 frequency)
{
    if (!maxPeriods().contains(frequency)) {
        notHandled(frequency);
        return;
    }
    // The stored period count is not touched or checked again here.
    m_frequency = frequency;
}

int Vtl15CmmR26OscillogramValues::frequencyHz() const
{
    // The setter admits only the two selectors, so everything that is not 60 Hz is 50 Hz.
    return m_frequency == Frequency_60Hz ? 60 : 50;
}

bool Vtl15CmmR26OscillogramValues::isPeriodsCountValid(quint8 frequency, quint8 periods)
{
    const auto found = maxPeriods().constFind(frequency);
    if (found == maxPeriods().constEnd()) {
        notHandled(frequency);
        return false;
    }
    // Zero periods are refused too. A count of 12 passes for 60 Hz, but fails for 50 Hz, where the
    // limit is 10.
    return periods >= 1 && periods <= found.value();
}

void Vtl15CmmR26OscillogramValues::setPeriods(quint8 periods)
{
    // Judged against the frequency stored now, so for 11 or 12 periods the 60 Hz selector has to
    // be set first.
    if (!isPeriodsCountValid(m_frequency, periods)) {
        qWarning() << "Invalid periods count:" << int(periods);
        return;
    }
    m_periods = periods;
}

void Vtl15CmmR26OscillogramValues::setFrameType(int frameType)
{
    if (!frameShapes().contains(frameType)) {
        notHandled(frameType);
        return;
    }
    m_frameType = frameType;
}

int Vtl15CmmR26OscillogramValues::samplesPerPeriod(int frameType)
{
    const auto found = frameShapes().constFind(frameType);
    if (found == frameShapes().constEnd()) {
        notHandled(frameType);
        // Zero marks an unknown frame type; isSizeValid relies on it.
        return 0;
    }
    return found.value().samplesPerPeriod;
}

int Vtl15CmmR26OscillogramValues::bytesPerSample(int frameType)
{
    // Unlike samplesPerPeriod, an unknown frame type gives 0 here without a warning.
    const auto found = frameShapes().constFind(frameType);
    return found == frameShapes().constEnd() ? 0 : found.value().bytesPerSample;
}

// Gatekeeper for the methods that take a quantity as a plain int. They choose between two members
// with a test for voltage alone, so without this check any other number would be treated as
// current.
bool Vtl15CmmR26OscillogramValues::isQuantity(int quantity)
{
    if (quantity == Quantity_Voltage || quantity == Quantity_Current)
        return true;
    notHandled(quantity);
    return false;
}

int Vtl15CmmR26OscillogramValues::channels(int quantity) const
{
    if (!isQuantity(quantity))
        return 0;
    return quantity == Quantity_Voltage ? m_voltageChannels : m_currentChannels;
}

void Vtl15CmmR26OscillogramValues::setChannels(int quantity, int mask)
{
    if (!isQuantity(quantity))
        return;
    if (mask < 0 || mask >= kChannelMaskLimit) {
        qWarning() << "Invalid argument";
        return;
    }
    (quantity == Quantity_Voltage ? m_voltageChannels : m_currentChannels) = mask;
}

// The quantity is tested before channels() is called, so a bad one logs a single warning and
// counts as 0.
int Vtl15CmmR26OscillogramValues::channelCount(int quantity) const
{
    return isQuantity(quantity) ? wiresOf(channels(quantity)).size() : 0;
}

float Vtl15CmmR26OscillogramValues::scale(int quantity) const
{
    // A bad quantity gives invalidFloat() rather than 1, so it can't pass for the default scale.
    if (!isQuantity(quantity))
        return invalidFloat();
    return quantity == Quantity_Voltage ? m_voltageScale : m_currentScale;
}

void Vtl15CmmR26OscillogramValues::setScale(int quantity, float scale)
{
    if (isQuantity(quantity))
        (quantity == Quantity_Voltage ? m_voltageScale : m_currentScale) = scale;
}

QVector<float> Vtl15CmmR26OscillogramValues::samples(int quantity, Wire wire) const
{
    if (!isQuantity(quantity))
        return QVector<float>();
    const auto index = wireIndices().constFind(wire);
    if (index == wireIndices().constEnd())
        return QVector<float>();
    // A reference, so the outer vector is not copied just to pick one wire. The channel mask is
    // not consulted: a wire outside it still returns what is stored.
    const auto& samples = quantity == Quantity_Voltage ? m_voltageSamples : m_currentSamples;
    return samples.at(index.value());
}

bool Vtl15CmmR26OscillogramValues::isSizeValid(int frameType, quint8 periods,
                                               const QVector<float>& samples)
{
    const int perPeriod = samplesPerPeriod(frameType);
    // The test for 0 matters for an empty vector: with an unknown frame type 0 == 0 * periods
    // would hold and the size would pass. With 256 samples per period and 2 periods exactly 512
    // values are needed.
    return perPeriod != 0 && samples.size() == perPeriod * int(periods);
}

void Vtl15CmmR26OscillogramValues::setSamples(int quantity, Wire wire,
                                              const QVector<float>& samples)
{
    // Size, wire and quantity are checked in this order, and the first failure ends the call. A
    // vector of the wrong size for an unknown wire therefore logs only "Invalid size".
    if (!isSizeValid(m_frameType, m_periods, samples)) {
        qWarning() << "Invalid size";
        return;
    }
    const auto index = wireIndices().constFind(wire);
    if (index == wireIndices().constEnd()) {
        qWarning() << "Invalid argument";
        return;
    }
    if (!isQuantity(quantity))
        return;
    auto& target = quantity == Quantity_Voltage ? m_voltageSamples : m_currentSamples;
    target[index.value()] = samples;
}

bool operator==(const Vtl15CmmR26OscillogramValues& a, const Vtl15CmmR26OscillogramValues& b)
{
    // Scales and samples go through isEqual because a plain float comparison finds not-a-number
    // unequal to itself, and two fresh records would then differ.
    if (a.m_frequency != b.m_frequency || a.m_periods != b.m_periods
        || a.m_frameType != b.m_frameType || a.m_voltageChannels != b.m_voltageChannels
        || a.m_currentChannels != b.m_currentChannels
        || !Vtl15CegcR35Float::isEqual(a.m_voltageScale, b.m_voltageScale)
        || !Vtl15CegcR35Float::isEqual(a.m_currentScale, b.m_currentScale))
        return false;
    // All four wires are compared, including those outside the channel masks.
    for (int i = 0; i < kWireCount; ++i) {
        if (!Vtl15CegcR35Float::isEqual(a.m_voltageSamples.at(i), b.m_voltageSamples.at(i))
            || !Vtl15CegcR35Float::isEqual(a.m_currentSamples.at(i), b.m_currentSamples.at(i)))
            return false;
    }
    return true;
}

} // namespace Vtl15
