/*
 * Copies the three update settings field by field and leaves the target's parent and signal
 * connections as they were.
 */
#include "Vtl15CpcUpdates.h"

namespace Vtl15 {

Vtl15CpcUpdates::Vtl15CpcUpdates(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcUpdates& Vtl15CpcUpdates::operator=(const Vtl15CpcUpdates& other)
{
    m_enabled = other.m_enabled;
    m_firmware = other.m_firmware;
    m_ignoredUpdateVersion = other.m_ignoredUpdateVersion;
    return *this;
}

} // namespace Vtl15
