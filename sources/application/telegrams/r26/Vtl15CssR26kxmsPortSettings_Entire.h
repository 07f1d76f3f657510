#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26kxPortSettings;

// Codec of the 7-byte port-settings payload of an R26kx analyzer ("OU" answer, "ZU" request): the
// baud rate as a 32-bit little-endian number, then one byte each for parity, stop bits and flow
// control.
class Vtl15CssR26kxmsPortSettings_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 7;

    // record must outlive the codec.
    explicit Vtl15CssR26kxmsPortSettings_Entire(Vtl15CmsR26kxPortSettings* record);
    ~Vtl15CssR26kxmsPortSettings_Entire() override;

    // A setting the line protocol has no code for (mark or space parity, one and a half stop
    // bits, software flow control, a rate outside the eight standard ones) is logged and gives
    // Status_ArgumentInvalid; the output is unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 7 bytes, else "invalid size." and Status_SizeInvalid; the first field without a
    // meaning gives Status_ArgumentInvalid. The record changes only when all four decode.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26kxPortSettings* m_record = nullptr;
};

} // namespace Vtl15
