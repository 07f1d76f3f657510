#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

class QDebug;

namespace Vtl15 {

// The Wi-Fi module of an R35-family analyzer (R64, R69, R82): the network it joins or
// broadcasts, its key, the address settings, the TCP port and the module's MAC address (null when
// unknown).
class Vtl15CmsR64WiFiConfiguration : public Vtl15ImsR35
{
public:
    Vtl15CmsR64WiFiConfiguration() = default;
    Vtl15CmsR64WiFiConfiguration(const Vtl15CmsR64WiFiConfiguration&) = default;
    Vtl15CmsR64WiFiConfiguration& operator=(const Vtl15CmsR64WiFiConfiguration&) = default;
    ~Vtl15CmsR64WiFiConfiguration() override;

    const QString& ssid() const { return m_ssid; }
    void setSsid(const QString& value) { m_ssid = value; }
    const QString& key() const { return m_key; }
    void setKey(const QString& value) { m_key = value; }
    bool keyRefresh() const { return m_keyRefresh; }
    void setKeyRefresh(bool value) { m_keyRefresh = value; }
    bool dhcpMode() const { return m_dhcpMode; }
    void setDhcpMode(bool value) { m_dhcpMode = value; }
    bool accessPointMode() const { return m_accessPointMode; }
    void setAccessPointMode(bool value) { m_accessPointMode = value; }
    const QHostAddress& moduleIp() const { return m_moduleIp; }
    void setModuleIp(const QHostAddress& value) { m_moduleIp = value; }
    const QHostAddress& netMask() const { return m_netMask; }
    void setNetMask(const QHostAddress& value) { m_netMask = value; }
    const QHostAddress& gateway() const { return m_gateway; }
    void setGateway(const QHostAddress& value) { m_gateway = value; }
    quint16 moduleSocket() const { return m_moduleSocket; }
    void setModuleSocket(quint16 value) { m_moduleSocket = value; }
    const QByteArray& moduleMac() const { return m_moduleMac; }
    void setModuleMac(const QByteArray& value) { m_moduleMac = value; }

    friend bool operator==(const Vtl15CmsR64WiFiConfiguration& a,
                           const Vtl15CmsR64WiFiConfiguration& b)
    {
        return a.m_ssid == b.m_ssid && a.m_key == b.m_key && a.m_keyRefresh == b.m_keyRefresh
            && a.m_dhcpMode == b.m_dhcpMode && a.m_moduleIp == b.m_moduleIp
            && a.m_netMask == b.m_netMask && a.m_gateway == b.m_gateway
            && a.m_moduleSocket == b.m_moduleSocket && a.m_moduleMac == b.m_moduleMac;
    }
    friend bool operator!=(const Vtl15CmsR64WiFiConfiguration& a,
                           const Vtl15CmsR64WiFiConfiguration& b)
    {
        return !(a == b);
    }

private:
    QString m_ssid;
    QString m_key;
    bool m_keyRefresh = false;
    bool m_dhcpMode = false;
    bool m_accessPointMode = false;
    QHostAddress m_moduleIp;
    QHostAddress m_netMask;
    QHostAddress m_gateway;
    quint16 m_moduleSocket = 0;
    QByteArray m_moduleMac;
};

// The key prints as "****"; the access-point mode is not shown.
QDebug operator<<(QDebug debug, const Vtl15CmsR64WiFiConfiguration& record);

} // namespace Vtl15
