/*
 * Forwards the module name and parent to the radio link template, which is given the R35 spooler
 * type.
 */
#include "Vtl15CctR35SerialWireless.h"

namespace Vtl15 {

Vtl15CctR35SerialWireless::Vtl15CctR35SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR35SerialWireless::~Vtl15CctR35SerialWireless() = default;

} // namespace Vtl15
