#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

class QDebug;

namespace Vtl15 {

// A host address and a TCP or UDP port of an analyzer. Valid when the address is not null and the
// port is not 0; the default (the text "localhost", which is no numeric address, and port 0) is
// not valid. Ordered by its text, for use as a map key.
class Vtl15CmsSocketAddress : public Vtl15Ims
{
public:
    Vtl15CmsSocketAddress();
    Vtl15CmsSocketAddress(const QHostAddress& address, quint16 port);
    Vtl15CmsSocketAddress(const Vtl15CmsSocketAddress&) = default;
    Vtl15CmsSocketAddress& operator=(const Vtl15CmsSocketAddress&) = default;
    ~Vtl15CmsSocketAddress() override = default;

    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

    bool isValid() const override;

    // "address:port", the port in decimal.
    QString toString() const;

    friend bool operator==(const Vtl15CmsSocketAddress& a, const Vtl15CmsSocketAddress& b)
    {
        return a.m_address == b.m_address && a.m_port == b.m_port;
    }
    friend bool operator!=(const Vtl15CmsSocketAddress& a, const Vtl15CmsSocketAddress& b)
    {
        return !(a == b);
    }
    // Compares the texts, not the numbers: port 4002 sorts before port 42.
    friend bool operator<(const Vtl15CmsSocketAddress& a, const Vtl15CmsSocketAddress& b)
    {
        return a.toString() < b.toString();
    }

private:
    QHostAddress m_address;
    quint16 m_port = 0;
};

QDebug operator<<(QDebug debug, const Vtl15CmsSocketAddress& socketAddress);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsSocketAddress)
