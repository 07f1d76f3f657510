#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

namespace Vtl15 {

// Base of the read and write of the analyzer's GSM access point: the address and port the
// analyzer serves, the APN and its user name. The write adds the APN password.
class Vtl15ImotGsmApnConfig : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    // Address, port, APN and user name; a password does not take part.
    bool equals(const Vtl15ImotGsmApnConfig& other) const;

    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress& address) { m_address = address; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QString apn() const { return m_apn; }
    void setApn(const QString& apn) { m_apn = apn; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }

    // One line per field, for the log.
    virtual QString toString() const;

protected:
    Vtl15ImotGsmApnConfig() = default;

private:
    QHostAddress m_address;
    quint16 m_port = 0;
    QString m_apn;
    QString m_userName;
};

} // namespace Vtl15
