#pragma once

#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request of "Oo", 3 bytes: the encoding's code (128 x 8-bit 3, 256 x 8-bit 1,
// 256 x 16-bit 2), the channel byte (voltage wires in bits 0-3, current wires in bits 4-7) and
// the period count.
class Vtl15CssR26mmOscillogramGet_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 3;

    // record must outlive the codec.
    explicit Vtl15CssR26mmOscillogramGet_Request(Vtl15CmmR26OscillogramValues* record);
    ~Vtl15CssR26mmOscillogramGet_Request() override;

    // A frame type without a code logs "Value not handled in switch:" and gives
    // Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Reads the codes the writer writes. Another length gives Status_SizeInvalid, an unknown code
    // Status_ArgumentInvalid with nothing changed; a period count the record refuses only warns.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26OscillogramValues* m_record = nullptr;
};

} // namespace Vtl15
