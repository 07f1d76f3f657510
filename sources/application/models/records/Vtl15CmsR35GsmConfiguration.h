#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

class QDebug;

namespace Vtl15 {

// The data connection of an R35-family analyzer's GSM modem: the address to reach, the access
// point name and its user name.
class Vtl15CmsR35GsmConfiguration : public Vtl15ImsR35
{
public:
    Vtl15CmsR35GsmConfiguration() = default;
    Vtl15CmsR35GsmConfiguration(const Vtl15CmsR35GsmConfiguration&) = default;
    Vtl15CmsR35GsmConfiguration& operator=(const Vtl15CmsR35GsmConfiguration&) = default;
    ~Vtl15CmsR35GsmConfiguration() override;

    const QHostAddress& address() const { return m_address; }
    void setAddress(const QHostAddress& value) { m_address = value; }
    const QString& apn() const { return m_apn; }
    void setApn(const QString& value) { m_apn = value; }
    const QString& username() const { return m_username; }
    void setUsername(const QString& value) { m_username = value; }

    friend bool operator==(const Vtl15CmsR35GsmConfiguration& a,
                           const Vtl15CmsR35GsmConfiguration& b)
    {
        return a.m_address == b.m_address && a.m_apn == b.m_apn && a.m_username == b.m_username;
    }
    friend bool operator!=(const Vtl15CmsR35GsmConfiguration& a,
                           const Vtl15CmsR35GsmConfiguration& b)
    {
        return !(a == b);
    }

private:
    QHostAddress m_address;
    QString m_apn;
    QString m_username;
};

// "address:", "apn:", "username:".
QDebug operator<<(QDebug debug, const Vtl15CmsR35GsmConfiguration& record);

} // namespace Vtl15
