#pragma once

#include "Vtl15CmmR26LiveModeHarmonicsPhase.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request of "Od", 3 bytes: frame 0 is 00 00 and the bits of the phase record's
// wires (L1 1, L2 2, L3 4, N 8); frame 1 is 01, the index of the harmonics record's wire (L1 0 to
// N 3) and the bits of its quantities.
class Vtl15CssR26mmLiveModeHarmonicsPhase_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 3;

    // record must outlive the codec.
    explicit Vtl15CssR26mmLiveModeHarmonicsPhase_Request(Vtl15CmmR26LiveModeHarmonicsPhase* record);
    ~Vtl15CssR26mmLiveModeHarmonicsPhase_Request() override;

    // Another frame ("Invalid frame type identifier:"), or frame 1 without a wire ("Wire not
    // handled:"), gives Status_ArgumentInvalid with output unchanged.
    Status serialize(QByteArray& output) override;
    // Another length gives Status_SizeInvalid, another frame byte or a wire index above 3
    // Status_ArgumentInvalid; the record changes only on success, to a fresh record of the frame.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26LiveModeHarmonicsPhase* m_record = nullptr;
};

} // namespace Vtl15
