#pragma once

#include "Vtl15CmmR26BaseParameters.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request of "Ob": the frame type's code, then the wire's code (plus 4 for frame
// types 3 and 5, which share their code with 2 and 4). 2 bytes.
class Vtl15CssR26mmBaseParameters_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;
    static constexpr quint8 kOddFrameWireOffset = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26mmBaseParameters_Request(Vtl15CmmR26BaseParameters* record);
    ~Vtl15CssR26mmBaseParameters_Request() override;

    // A frame type or wire without a code gives Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Another length gives Status_SizeInvalid; a code byte that names no frame
    // Status_ArgumentInvalid; a wire byte that names no wire logs "Invalid argument:" and gives
    // Status_ArgumentInvalid. The record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26BaseParameters* m_record = nullptr;
};

} // namespace Vtl15
