#include "Vtl15CmsSocketAddress.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsSocketAddress::Vtl15CmsSocketAddress()
    : m_address(QStringLiteral("localhost"))
{
}

Vtl15CmsSocketAddress::Vtl15CmsSocketAddress(const QHostAddress& address, quint16 port)
    : m_address(address)
    , m_port(port)
{
}

bool Vtl15CmsSocketAddress::isValid() const
{
    return !m_address.isNull() && m_port != 0;
}

QString Vtl15CmsSocketAddress::toString() const
{
    // Both parts in one arg() call: an IPv6 scope such as "%1" in the address text must not be
    // taken for a placeholder by a second call.
    return QStringLiteral("%1:%2").arg(m_address.toString(), QString::number(m_port));
}

QDebug operator<<(QDebug debug, const Vtl15CmsSocketAddress& socketAddress)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsSocketAddress]"
                    << "\n\taddress: " << socketAddress.address().toString().toLatin1().constData()
                    << "\n\tport: " << socketAddress.port();
    return debug;
}

} // namespace Vtl15
