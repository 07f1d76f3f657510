#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR64WiFiConfiguration;

// Codec of the Wi-Fi module settings (119 bytes): the network name (34) and key (64), Latin-1
// NUL padded; the flags (bit 0 DHCP, 1 key refresh, 2 access point); module address, net mask
// and gateway (IPv4, network order); the TCP port (little-endian); the module's MAC (6 bytes,
// all zero when unknown).
class Vtl15CssR64msWiFiConfiguration_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 119;

    // record must outlive the codec.
    explicit Vtl15CssR64msWiFiConfiguration_Entire(Vtl15CmsR64WiFiConfiguration* record);
    ~Vtl15CssR64msWiFiConfiguration_Entire() override;

    // A name or key too long for its field gives Status_ArgumentInvalid (logged with the status);
    // a MAC that is neither null nor 6 bytes Status_ArgumentInvalid. An address that is not IPv4
    // is written as 0.0.0.0.
    Status serialize(QByteArray& output) override;
    // Exactly 119 bytes, else Status_SizeInvalid. An all-zero MAC is stored as a null array.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR64WiFiConfiguration* m_record = nullptr;
};

} // namespace Vtl15
