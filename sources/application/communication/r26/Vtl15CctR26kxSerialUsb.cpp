/*
 * The base link still builds its own spooler; taskSpooler() hands out the one added here.
 */
#include "Vtl15CctR26kxSerialUsb.h"

namespace Vtl15 {

Vtl15CctR26kxSerialUsb::Vtl15CctR26kxSerialUsb(const QString& moduleName, QObject* parent)
    : Vtl15CctR26SerialUsb(moduleName, parent)
    , m_kxSpooler(this)
{
}

Vtl15CctR26kxSerialUsb::~Vtl15CctR26kxSerialUsb() = default;

} // namespace Vtl15
