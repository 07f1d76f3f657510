#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

namespace Vtl15 {

// Base of the read and write of the analyzer's Wi-Fi module: network, key, addressing, the
// access-point choice, the module's socket and (filled by the read) its MAC address.
class Vtl15ImotWiFiConfig : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    // Every field, the key too.
    bool equals(const Vtl15ImotWiFiConfig& other) const;

    QString ssid() const { return m_ssid; }
    void setSsid(const QString& ssid) { m_ssid = ssid; }
    // The network key: a secret, never printed.
    QString key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    bool keyRefresh() const { return m_keyRefresh; }
    void setKeyRefresh(bool keyRefresh) { m_keyRefresh = keyRefresh; }
    // The address is obtained by DHCP rather than set by hand.
    bool dhcpMode() const { return m_dhcpMode; }
    void setDhcpMode(bool dhcp) { m_dhcpMode = dhcp; }
    // The analyzer is the access point rather than a client.
    bool accessPointMode() const { return m_accessPointMode; }
    void setAccessPointMode(bool accessPointMode) { m_accessPointMode = accessPointMode; }
    QHostAddress moduleAddress() const { return m_moduleAddress; }
    void setModuleAddress(const QHostAddress& moduleAddress) { m_moduleAddress = moduleAddress; }
    QHostAddress netMask() const { return m_netMask; }
    void setNetMask(const QHostAddress& netMask) { m_netMask = netMask; }
    QHostAddress gateway() const { return m_gateway; }
    void setGateway(const QHostAddress& gateway) { m_gateway = gateway; }
    qint32 modulePort() const { return m_modulePort; }
    void setModulePort(qint32 port) { m_modulePort = port; }
    QString macAddress() const { return m_macAddress; }
    void setMacAddress(const QString& macAddress) { m_macAddress = macAddress; }

    // One line per field, for the log; the key is masked.
    QString toString() const;

protected:
    Vtl15ImotWiFiConfig() = default;

private:
    QString m_ssid;
    QString m_key;
    bool m_keyRefresh = false;
    bool m_dhcpMode = false;
    bool m_accessPointMode = false;
    QHostAddress m_moduleAddress;
    QHostAddress m_netMask;
    QHostAddress m_gateway;
    qint32 m_modulePort = 0;
    QString m_macAddress;
};

} // namespace Vtl15
