#pragma once

#include "Vtl15CmsR26Version.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 version record in 21 bytes: meter name (7, blank-padded), a blank, firmware
// version (6), hardware version (3), the 32-bit serial number.
class Vtl15CssR26msVersion_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 21;
    static constexpr int kMeterNameOffset = 0;
    static constexpr int kMeterNameBytes = 7;
    static constexpr int kSeparatorOffset = 7;
    static constexpr int kFirmwareOffset = 8;
    static constexpr int kFirmwareBytes = 6;
    static constexpr int kHardwareOffset = 14;
    static constexpr int kHardwareBytes = 3;
    static constexpr int kSerialNumberOffset = 17;

    // version must outlive the codec.
    explicit Vtl15CssR26msVersion_Entire(Vtl15CmsR26Version* version);
    ~Vtl15CssR26msVersion_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 21 bytes, else Status_SizeInvalid and no change. Each text is taken up to its first
    // zero byte. When the record refuses a text (a meter name under 7 characters, a firmware
    // version not of 6 or a hardware version not of 3), Status_ArgumentInvalid: the record keeps
    // its old values entirely.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Version* m_version = nullptr;
};

} // namespace Vtl15
