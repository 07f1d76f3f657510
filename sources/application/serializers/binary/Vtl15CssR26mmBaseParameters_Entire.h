#pragma once

#include "Vtl15CmmR26BaseParameters.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer of "Ob": the block the record's frame type names (aggregated values 108
// bytes, phase values 112, 50 values 200, phasor 60, shared values 144).
class Vtl15CssR26mmBaseParameters_Entire final : public Vtl15IssR26Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CssR26mmBaseParameters_Entire(Vtl15CmmR26BaseParameters* record);
    ~Vtl15CssR26mmBaseParameters_Entire() override;

    // The block's bytes, 0 for a frame type outside 0-10.
    static int payloadBytes(EmgR26FrameType frameType);

    // A frame type outside 0-10 logs "Value not handled in switch" and gives
    // Status_ArgumentInvalid (so does deserialize).
    Status serialize(QByteArray& output) override;
    // The block is taken from the payload's first bytes; a short payload gives Status_SizeInvalid
    // and the block changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26BaseParameters* m_record = nullptr;
};

} // namespace Vtl15
