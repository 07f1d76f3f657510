/*
 * Builds the radio link on a default-constructed port factory and sleeper, and passes itself to
 * its spooler.
 */
#include "Vtl15CctR26SerialWireless.h"

namespace Vtl15 {

Vtl15CctR26SerialWireless::Vtl15CctR26SerialWireless(const QString& moduleName, QObject* parent)
    : Vtl15IctR26SerialWireless(moduleName, Vtl15CdmXr9::PortFactory(), Vtl15CdmXr9::Sleeper(),
                                parent)
    , m_spooler(this)
{
}

Vtl15CctR26SerialWireless::~Vtl15CctR26SerialWireless() = default;

} // namespace Vtl15
