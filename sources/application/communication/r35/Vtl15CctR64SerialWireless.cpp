#include "Vtl15CctR64SerialWireless.h"

namespace Vtl15 {

Vtl15CctR64SerialWireless::Vtl15CctR64SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR64SerialWireless::~Vtl15CctR64SerialWireless() = default;

} // namespace Vtl15
