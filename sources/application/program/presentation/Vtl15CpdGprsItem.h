#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One GSM/GPRS analyzer address the scan may connect to: IP address, TCP port, a name for the
// user and whether the entry is in use.
class Vtl15CpdGprsItem
{
public:
    static constexpr qint32 kDefaultPort = 5001;

    // Empty address and name, port 5001, not in use.
    Vtl15CpdGprsItem() = default;
    Vtl15CpdGprsItem(const QString& ipAddress, qint32 port, const QString& name, bool active);
    Vtl15CpdGprsItem(const Vtl15CpdGprsItem&) = default;
    Vtl15CpdGprsItem& operator=(const Vtl15CpdGprsItem&) = default;
    virtual ~Vtl15CpdGprsItem() = default;

    const QString& ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString& ipAddress) { m_ipAddress = ipAddress; }
    qint32 port() const { return m_port; }
    void setPort(qint32 port) { m_port = port; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // All four fields equal.
    bool operator==(const Vtl15CpdGprsItem& other) const;
    bool operator!=(const Vtl15CpdGprsItem& other) const { return !(*this == other); }

private:
    QString m_ipAddress;
    qint32 m_port = kDefaultPort;
    QString m_name;
    bool m_active = false;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CpdGprsItem)
