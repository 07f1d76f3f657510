#pragma once

#include "Vtl15CestWaveformMetaDataReader.h"

namespace Vtl15 {

// Reads the 24-byte descriptors of "R/M1": header byte 0, the voltage and current scales, the
// start tick, channel mask, period mask (or value count) and the block position in "R/D1". A
// block holds one 16-bit lead per channel, then the channels' 16-bit runs.
class Vtl15CestRMSMetaDataReader final : public Vtl15CestWaveformMetaDataReader
{
public:
    static constexpr int kDescriptorBytes = 24;

    explicit Vtl15CestRMSMetaDataReader(const Vtl15IeaArchiver& archive);

    // Block position + 2 × channels + 2 × d × channels before the value type's channel.
    quint64 dataOffset(quint64 n, const Vtl15CmgValueType& valueType, quint64 d) const override;
    // The voltage scale (offset 1) for the voltage-channel quantities (measure types 0, 35, 37,
    // 49, 50), the current scale (offset 5) for currents (1); a position in "R/M1".
    quint64 scaleOffset(quint64 n, const Vtl15CmgValueType& valueType) const override;
    quint64 wordOffset(quint64 n) const override;
    quint64 valueOffset(quint64 n, const Vtl15CmgValueType& valueType) const override;
    bool isRecordValid(const uchar*) const override { return true; }
};

} // namespace Vtl15
