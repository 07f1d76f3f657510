#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GsmConfiguration;

// Codec of the GSM data connection (113 bytes): the address family (bit 0 of byte 0: 0 IPv4,
// 1 IPv6), 16 address bytes in network order (IPv4 then 12 NUL bytes), the APN (64 bytes UTF-8)
// and the user name (32 bytes UTF-8).
class Vtl15CssR35msGsmConfiguration_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 113;

    // record must outlive the codec.
    explicit Vtl15CssR35msGsmConfiguration_Entire(Vtl15CmsR35GsmConfiguration* record);
    ~Vtl15CssR35msGsmConfiguration_Entire() override;

    // An address that is neither IPv4 nor IPv6 (a null address among them) gives
    // Status_ArgumentInvalid. Too long texts are shortened with a warning.
    Status serialize(QByteArray& output) override;
    // Exactly 113 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GsmConfiguration* m_record = nullptr;
};

} // namespace Vtl15
