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
    bool dhcp() const { return m_dhcp; }
    void setDhcp(bool dhcp) { m_dhcp = dhcp; }
    // The analyzer is the access point rather than a client.
    bool accessPointMode() const { return m_accessPointMode; }
    void setAccessPointMode(bool accessPointMode) { m_accessPointMode = accessPointMode; }
    QHostAddress moduleIp() const { return m_moduleIp; }
    void setModuleIp(const QHostAddress& moduleIp) { m_moduleIp = moduleIp; }
    QHostAddress netMask() const { return m_netMask; }
    void setNetMask(const QHostAddress& netMask) { m_netMask = netMask; }
    QHostAddress gateway() const { return m_gateway; }
    void setGateway(const QHostAddress& gateway) { m_gateway = gateway; }
    qint32 port() const { return m_port; }
    void setPort(qint32 port) { m_port = port; }
    QString moduleMac() const { return m_moduleMac; }
    void setModuleMac(const QString& moduleMac) { m_moduleMac = moduleMac; }

    // One line per field, for the log; the key is masked.
    QString toString() const;

protected:
    Vtl15ImotWiFiConfig() = default;

private:
    QString m_ssid;
    QString m_key;
    bool m_keyRefresh = false;
    bool m_dhcp = false;
    bool m_accessPointMode = false;
    QHostAddress m_moduleIp;
    QHostAddress m_netMask;
    QHostAddress m_gateway;
    qint32 m_port = 0;
    QString m_moduleMac;
};

} // namespace Vtl15
