#pragma once

#include "WaveformSubFileWriter.h"

namespace Vtl15 {

// Writes oscillogram records (the 12-byte RUV header, after the importer has split off preceding
// periods) into "O/D1", "O/M1" (16-byte descriptors: header bytes 0-3, start tick, position) and
// "O/B1". The payload must be one float scale per recorded channel and 256 bytes per channel and
// period (bits 2 to 15 of the period mask), so that no descriptor points past its samples.
class Vtl15CestOscillogramsStorageWriter final : public WaveformSubFileWriter
{
public:
    static constexpr int kHeaderBytes = 12;
    static constexpr int kDescriptorBytes = 16;
    static constexpr int kPeriodBytes = 256;

    Vtl15CestOscillogramsStorageWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit);

protected:
    bool expectedPayload(const uchar* header, quint8 recordKind, quint64& bytes) const override;
    void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                         uchar* descriptor) const override;
    Status nullRecordStatus() const override { return Status_NotFound; }
    const char* stateMessage() const override { return "OperationInvalid"; }
};

} // namespace Vtl15
