#pragma once

#include "WaveformLayout.h"
#include "WaveformSubFileWriter.h"

namespace Vtl15 {

// Writes oscillogram records (the 12-byte RUV header, after the importer has split off preceding
// periods) into "O/D1", "O/M1" (16-byte descriptors: header bytes 0-3, start tick, position) and
// "O/B1". The payload must be one float scale per recorded channel and, per channel, one byte
// per sample of the periods of the period mask (bits 2 to 13) as the recording's layout counts
// them, which is what the reader takes a channel's run to be: a record of another size would
// leave descriptors pointing past their samples or into the next channel's.
class Vtl15CestOscillogramsStorageWriter final : public WaveformSubFileWriter
{
public:
    static constexpr int kHeaderBytes = 12;
    static constexpr int kDescriptorBytes = 16;

    // layout: the sample counts of the recording's analyzer (oscillogramRecordLayout); copied.
    Vtl15CestOscillogramsStorageWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit,
                                       const WaveformLayout& layout);

protected:
    bool expectedPayload(const uchar* header, quint8 recordKind, quint64& bytes) const override;
    void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                         uchar* descriptor) const override;
    Status nullRecordStatus() const override { return Status_NotFound; }
    const char* stateMessage() const override { return "OperationInvalid"; }

private:
    WaveformLayout m_layout;
};

} // namespace Vtl15
