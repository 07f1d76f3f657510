/*
 * Computes byte positions for records of 2-byte values. dataOffset and valueOffset point into a
 * record's data block, while scaleOffset and wordOffset point into its descriptor, so their
 * results belong to different entries. A block opens with one word per stored channel, followed by
 * the channels' runs of d words each.
 */
#include "Vtl15CestRMSMetaDataReader.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kVoltageScaleOffset = 1;
constexpr int kCurrentScaleOffset = 5;
constexpr int kCountOffset = 14;

} // namespace

Vtl15CestRMSMetaDataReader::Vtl15CestRMSMetaDataReader(const Vtl15IeaArchiver& archive)
    : Vtl15CestWaveformMetaDataReader(archive, QStringLiteral("R/M1"), kDescriptorBytes, 9, 13, 14,
                                      16)
{
}

quint64 Vtl15CestRMSMetaDataReader::dataOffset(quint64 n, const Vtl15CmgValueType& valueType,
                                               quint64 d) const
{
    const quint64 block = blockPosition(n);
    if (block == kNoPosition)
        return kNoPosition;
    const int before = channelsBefore(channelMask(n), valueType);
    if (before < 0)
        return kNoPosition;
    const quint64 channels = quint64(qPopulationCount(channelMask(n)));
    // For the third of three channels and d = 10 this is block + 6 + 40.
    return block + 2 * channels + 2 * d * quint64(before);
}

quint64 Vtl15CestRMSMetaDataReader::scaleOffset(quint64 n, const Vtl15CmgValueType& valueType) const
{
    // A record number without a descriptor must not yield a position, since the product below
    // would be computed for it all the same.
    if (!record(n))
        return kNoPosition;
    const quint8 bit = channelBit(valueType);
    if (bit == kNoChannel) {
        qWarning() << "Invalid MeasureType!";
        return kNoPosition;
    }
    // The channel's group names its scale: voltage channels (bits 0-3), current channels (4-7).
    return n * kDescriptorBytes + quint64(bit < 4 ? kVoltageScaleOffset : kCurrentScaleOffset);
}

quint64 Vtl15CestRMSMetaDataReader::wordOffset(quint64 n) const
{
    return record(n) ? n * kDescriptorBytes + kCountOffset : kNoPosition;
}

quint64 Vtl15CestRMSMetaDataReader::valueOffset(quint64 n, const Vtl15CmgValueType& valueType) const
{
    const quint64 block = blockPosition(n);
    if (block == kNoPosition)
        return kNoPosition;
    const int before = channelsBefore(channelMask(n), valueType);
    if (before < 0)
        return kNoPosition;
    // The channel's own word at the head of the block: block + 4 for the third stored channel.
    return block + 2 * quint64(before);
}

} // namespace Vtl15
