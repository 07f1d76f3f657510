/*
 * Constructs and copies the Wi-Fi flag; copying changes the value alone and leaves the target's
 * signal connections intact.
 */
#include "Vtl15CpdWiFi.h"

namespace Vtl15 {

Vtl15CpdWiFi::Vtl15CpdWiFi(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpdWiFi::Vtl15CpdWiFi(const Vtl15CpdWiFi& other)
    : Vtl15Ipg(other)
    , m_enabled(other.m_enabled)
{
}

Vtl15CpdWiFi& Vtl15CpdWiFi::operator=(const Vtl15CpdWiFi& other)
{
    m_enabled = other.m_enabled;
    return *this;
}

} // namespace Vtl15
