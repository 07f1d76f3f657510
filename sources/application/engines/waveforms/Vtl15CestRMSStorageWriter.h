#pragma once

#include "WaveformSubFileWriter.h"

namespace Vtl15 {

// Writes the analyzer's half-period RMS records (20-byte header) into "R/D1", "R/M1" (24-byte
// descriptors) and "R/B1". A record's payload must be the size its header announces: with A
// recorded channels (header byte 17), 2 × (A + A × B + B) for the value-count form (record kind
// 3, B = header byte 18), else 2 × A + 4 × A × C with C periods (bits of header bytes 18-19).
class Vtl15CestRMSStorageWriter final : public WaveformSubFileWriter
{
public:
    static constexpr int kHeaderBytes = 20;
    static constexpr int kDescriptorBytes = 24;
    static constexpr quint8 kValueCountKind = 3;

    Vtl15CestRMSStorageWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit);

protected:
    bool expectedPayload(const uchar* header, quint8 recordKind, quint64& bytes) const override;
    void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                         uchar* descriptor) const override;
};

} // namespace Vtl15
