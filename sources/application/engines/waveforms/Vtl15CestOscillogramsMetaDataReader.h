#pragma once

#include "Vtl15CestWaveformMetaDataReader.h"

namespace Vtl15 {

// Reads the 16-byte descriptors of "O/M1": header byte 0, channel mask, period mask, start tick
// and block position in "O/D1". A block holds one float scale per channel, then the channels'
// runs of equal length.
class Vtl15CestOscillogramsMetaDataReader final : public Vtl15CestWaveformMetaDataReader
{
public:
    static constexpr int kDescriptorBytes = 16;

    explicit Vtl15CestOscillogramsMetaDataReader(const Vtl15IeaArchiver& archive);

    // Block position + 4 × channels + d × channels before the value type's channel.
    quint64 dataOffset(quint64 n, const Vtl15CmgValueType& valueType, quint64 d) const override;
    // Block position + 4 × channels before the channel (a position in "O/D1").
    quint64 scaleOffset(quint64 n, const Vtl15CmgValueType& valueType) const override;
    bool isRecordValid(const uchar* descriptor) const override
    {
        return descriptor && (descriptor[2] & 1) != 0;
    }
};

} // namespace Vtl15
