/*
 * Turns a record number and a value type into byte positions inside the record's data block, or
 * kNoPosition when there is no block or no such channel in it.
 */
#include "Vtl15CestOscillogramsMetaDataReader.h"

namespace Vtl15 {

// The numbers are byte places in the descriptor: start tick 4, channel mask 1, period mask 2,
// block position 8.
Vtl15CestOscillogramsMetaDataReader::Vtl15CestOscillogramsMetaDataReader(
    const Vtl15IeaArchiver& archive)
    : Vtl15CestWaveformMetaDataReader(archive, QStringLiteral("O/M1"), kDescriptorBytes, 4, 1, 2, 8)
{
}

quint64 Vtl15CestOscillogramsMetaDataReader::dataOffset(quint64 n,
                                                        const Vtl15CmgValueType& valueType,
                                                        quint64 d) const
{
    const quint64 block = blockPosition(n);
    if (block == kNoPosition)
        return kNoPosition;
    const int before = channelsBefore(channelMask(n), valueType);
    if (before < 0)
        return kNoPosition;
    const quint64 channels = quint64(qPopulationCount(channelMask(n)));
    // d is the byte length of one channel's run. The third of three channels with d = 320 starts
    // at block + 12 + 640.
    return block + 4 * channels + d * quint64(before);
}

quint64 Vtl15CestOscillogramsMetaDataReader::scaleOffset(quint64 n,
                                                         const Vtl15CmgValueType& valueType) const
{
    const quint64 block = blockPosition(n);
    if (block == kNoPosition)
        return kNoPosition;
    const int before = channelsBefore(channelMask(n), valueType);
    if (before < 0)
        return kNoPosition;
    return block + 4 * quint64(before);
}

} // namespace Vtl15
