#include "Vtl15CctR69SerialWireless.h"

namespace Vtl15 {

Vtl15CctR69SerialWireless::Vtl15CctR69SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR69SerialWireless::~Vtl15CctR69SerialWireless() = default;

} // namespace Vtl15
