/*
 * Extends the radio link with a second spooler, which taskSpooler() returns instead of the base's.
 */
#include "Vtl15CctR26kxSerialWireless.h"

namespace Vtl15 {

Vtl15CctR26kxSerialWireless::Vtl15CctR26kxSerialWireless(const QString& moduleName, QObject* parent)
    : Vtl15CctR26SerialWireless(moduleName, parent)
    , m_kxSpooler(this)
{
}

Vtl15CctR26kxSerialWireless::~Vtl15CctR26kxSerialWireless() = default;

} // namespace Vtl15
