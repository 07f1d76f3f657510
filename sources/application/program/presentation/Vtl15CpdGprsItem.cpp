/*
 * Fills and compares one address record by value.
 */
#include "Vtl15CpdGprsItem.h"

namespace Vtl15 {

Vtl15CpdGprsItem::Vtl15CpdGprsItem(const QString& ipAddress, qint32 port, const QString& name,
                                   bool active)
    : m_ipAddress(ipAddress)
    , m_port(port)
    , m_name(name)
    , m_active(active)
{
}

// The active flag counts too, so an entry switched on is unequal to its switched-off copy.
bool Vtl15CpdGprsItem::operator==(const Vtl15CpdGprsItem& other) const
{
    return m_ipAddress == other.m_ipAddress && m_port == other.m_port && m_name == other.m_name
        && m_active == other.m_active;
}

} // namespace Vtl15
