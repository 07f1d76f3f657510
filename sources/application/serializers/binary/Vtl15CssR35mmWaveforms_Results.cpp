#include "Vtl15CssR35mmWaveforms_Results.h"

#include "BinaryLogging.h"
#include "CodeTables.h"
#include "R35GroupBytes.h"
#include "R35LiveCodes.h"
#include "R35WaveformCounts.h"
#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15CssmgVectorFloatToChar.h"
#include "Vtl15CssmgVectorFloatToShort.h"

#include <cmath>
#include <memory>

namespace Vtl15 {

namespace {

using Waveforms = Vtl15CmmR35Waveforms;

constexpr int kHeaderBytes = 5;
constexpr int kScaleBytes = 4;
constexpr float kLargestChar = 127.0f;
constexpr float kLargestShort = 32767.0f;

// The requested channels of both quantities, voltages first, each in wire order.
struct Channel
{
    int quantity;
    Wire wire;
};

QList<Channel> channelsOf(const Waveforms& record)
{
    QList<Channel> channels;
    for (int quantity : R35LiveCodes::waveformQuantities()) {
        for (Wire wire : R35LiveCodes::waveformWires()) {
            if (record.channels(quantity).contains(wire))
                channels.append({quantity, wire});
        }
    }
    return channels;
}

bool onlyKnownWires(const Waveforms& record)
{
    for (int quantity : R35LiveCodes::waveformQuantities()) {
        for (Wire wire : record.channels(quantity)) {
            if (!R35LiveCodes::waveformWires().contains(wire))
                return false;
        }
    }
    return true;
}

Status decodeSamples(Waveforms::DataFormat format, QVector<float>& samples, float scale,
                     const QByteArray& bytes)
{
    if (format == Waveforms::DataFormat_Short)
        return Vtl15CssmgVectorFloatToShort(&samples, scale).deserialize(bytes);
    return Vtl15CssmgVectorFloatToChar(&samples, scale).deserialize(bytes);
}

Status encodeSamples(Waveforms::DataFormat format, QVector<float>& samples, float scale,
                     QByteArray& bytes)
{
    if (format == Waveforms::DataFormat_Short)
        return Vtl15CssmgVectorFloatToShort(&samples, scale).serialize(bytes);
    return Vtl15CssmgVectorFloatToChar(&samples, scale).serialize(bytes);
}

// One integer step of a channel: its largest magnitude spread over the sample's range, so that
// the samples keep the resolution of their integer form; 1 for a silent channel.
float scaleOf(const QVector<float>& samples, Waveforms::DataFormat format)
{
    float peak = 0.0f;
    for (float sample : samples) {
        if (std::isfinite(sample))
            peak = qMax(peak, std::fabs(sample));
    }
    if (peak == 0.0f)
        return 1.0f;
    return peak / (format == Waveforms::DataFormat_Short ? kLargestShort : kLargestChar);
}

} // namespace

Vtl15CssR35mmWaveforms_Results::Vtl15CssR35mmWaveforms_Results(Vtl15CmmR35Waveforms* record)
    : Vtl15IssR35mmWaveforms(record)
{
}

Vtl15CssR35mmWaveforms_Results::~Vtl15CssR35mmWaveforms_Results() = default;

Status Vtl15CssR35mmWaveforms_Results::serialize(QByteArray& output)
{
    if (record() == nullptr || !onlyKnownWires(*record()))
        return Status_ArgumentInvalid;
    R35WaveformCounts::Counts counts;
    Status status = R35WaveformCounts::of(record()->dataFormat(), record()->periods(),
                                          record()->frequency(), counts);
    if (status != Status_Ok)
        return status;
    quint8 frequency = 0;
    if (!codeOf(R35LiveCodes::waveformFrequencyCodes(), record()->frequency(), frequency))
        return Status_ArgumentInvalid;
    QByteArray header(1, char(frequency));
    status = R35GroupBytes::appendFloat(header, record()->frequencyValue());
    if (status != Status_Ok)
        return status;
    QByteArray scales;
    QByteArray blocks;
    for (const Channel& channel : channelsOf(*record())) {
        QVector<float> samples = record()->samples(channel.quantity, channel.wire);
        if (samples.size() != counts.validCount)
            return Status_ArgumentInvalid;
        const float scale = scaleOf(samples, record()->dataFormat());
        status = R35GroupBytes::appendFloat(scales, scale);
        if (status != Status_Ok)
            return status;
        QByteArray block;
        status = encodeSamples(record()->dataFormat(), samples, scale, block);
        if (status != Status_Ok)
            return status;
        // The valid samples open the block; the rest of the stream is zero.
        block.append(
            QByteArray((counts.streamCount - counts.validCount) * counts.sampleBytes, '\0'));
        blocks.append(block);
    }
    output = header + scales + blocks;
    return Status_Ok;
}

Status Vtl15CssR35mmWaveforms_Results::deserialize(const QByteArray& input)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    Waveforms waveforms = *record();
    if (!onlyKnownWires(waveforms)) {
        qCDebug(lcSerializersBinary) << "waveform channel outside L1 to N";
        return Status_ArgumentInvalid;
    }
    // The block sizes do not depend on the frequency; the valid count does, and is taken from
    // the frequency this answer names, not from the one of the answer before.
    R35WaveformCounts::Counts counts;
    Status status =
        R35WaveformCounts::of(waveforms.dataFormat(), waveforms.periods(), Frequency_50Hz, counts);
    if (status != Status_Ok) {
        qCDebug(lcSerializersBinary) << "waveform data format without sample counts";
        return status;
    }
    const QList<Channel> channels = channelsOf(waveforms);
    const int blockBytes = counts.sampleBytes * counts.streamCount;
    const int expected = kHeaderBytes + channels.size() * (kScaleBytes + blockBytes);
    if (input.size() != expected) {
        qCDebug(lcSerializersBinary)
            << "waveform answer size, expected:" << expected << "received:" << input.size();
        return Status_SizeInvalid;
    }
    Frequency frequency = Frequency_50Hz;
    if (!keyOf(R35LiveCodes::waveformFrequencyCodes(), quint8(input.at(0)), frequency))
        return Status_ArgumentInvalid;
    status = R35WaveformCounts::of(waveforms.dataFormat(), waveforms.periods(), frequency, counts);
    if (status != Status_Ok)
        return status;
    float frequencyValue = 0.0f;
    status = R35GroupBytes::readFloat(input, 1, frequencyValue);
    if (status != Status_Ok)
        return status;
    QVector<float> scales(channels.size(), 1.0f);
    for (int i = 0; i < channels.size(); ++i) {
        status = R35GroupBytes::readFloat(input, kHeaderBytes + kScaleBytes * i, scales[i]);
        if (status != Status_Ok)
            return status;
    }
    waveforms.setFrequency(frequency);
    waveforms.setFrequencyValue(frequencyValue);
    int offset = kHeaderBytes + kScaleBytes * channels.size();
    for (int i = 0; i < channels.size(); ++i) {
        QVector<float> samples(counts.validCount);
        status = decodeSamples(waveforms.dataFormat(), samples, scales.at(i),
                               input.mid(offset, counts.validCount * counts.sampleBytes));
        if (status != Status_Ok)
            return status;
        waveforms.setSamples(channels.at(i).quantity, channels.at(i).wire, samples);
        offset += blockBytes;
    }
    *record() = waveforms;
    return Status_Ok;
}

} // namespace Vtl15
