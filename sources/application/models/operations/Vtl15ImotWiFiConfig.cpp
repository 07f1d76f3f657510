/*
 * Compares Wi-Fi operations over all their fields and prints them for the log with the key
 * replaced by a fixed mask.
 */
#include "Vtl15ImotWiFiConfig.h"

#include "SecretText.h"

namespace Vtl15 {

bool Vtl15ImotWiFiConfig::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotWiFiConfig>(*this, other);
}

bool Vtl15ImotWiFiConfig::equals(const Vtl15ImotWiFiConfig& other) const
{
    // The key counts here although toString hides it, so two operations that print the same text
    // can still be unequal.
    return type() == other.type() && m_ssid == other.m_ssid && m_key == other.m_key
        && m_keyRefresh == other.m_keyRefresh && m_dhcp == other.m_dhcp
        && m_accessPointMode == other.m_accessPointMode && m_moduleIp == other.m_moduleIp
        && m_netMask == other.m_netMask && m_gateway == other.m_gateway && m_port == other.m_port
        && m_moduleMac == other.m_moduleMac;
}

QString Vtl15ImotWiFiConfig::toString() const
{
    const auto flag = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    // The multi-text form of arg takes at most nine texts, so the port and MAC address go into a
    // second string. There the port is filled in first; being a number, it cannot bring in a
    // marker that the MAC address would then replace.
    return QStringLiteral("\noperation:    %1\nssid:         %2\nkey:          %3\nkey refresh:  "
                          "%4\ndhcp:         %5\naccess point: %6\nmodule ip:    %7\nnet mask:     "
                          "%8\ngateway:      %9")
               .arg(operationName(type()), m_ssid, secretText(), flag(m_keyRefresh), flag(m_dhcp),
                    flag(m_accessPointMode), m_moduleIp.toString(), m_netMask.toString(),
                    m_gateway.toString())
        + QStringLiteral("\nport:         %1\nmodule mac:   %2").arg(m_port).arg(m_moduleMac);
}

} // namespace Vtl15
