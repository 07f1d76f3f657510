#pragma once

#include "WaveformSubFileWriter.h"

namespace Vtl15 {

// Writes transient records (22-byte header) into "T/D1", "T/M1" (30-byte descriptors) and "T/B1".
// The key time is the transient's end: start tick, start fraction (10 ns steps) and samples at
// the rate of the rate code. The payload must be recorded channels (low 4 bits of header byte
// 21) × samples × sample width (1 byte for kind 1, else 2).
class Vtl15CestTransientsStorageWriter final : public WaveformSubFileWriter
{
public:
    static constexpr int kHeaderBytes = 22;
    static constexpr int kDescriptorBytes = 30;

    Vtl15CestTransientsStorageWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit);

    // Samples per second of a rate code; 0 for codes above 4.
    static quint32 sampleRate(quint8 code);

protected:
    bool expectedPayload(const uchar* header, quint8 recordKind, quint64& bytes) const override;
    Vtl15CmtDateTime keyInstant(Vtl15CmtDateTime importBase, const uchar* header) const override;
    void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                         uchar* descriptor) const override;
    bool logsSizeMismatch() const override { return false; }
};

} // namespace Vtl15
