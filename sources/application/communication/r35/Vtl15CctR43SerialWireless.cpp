#include "Vtl15CctR43SerialWireless.h"

namespace Vtl15 {

Vtl15CctR43SerialWireless::Vtl15CctR43SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR43SerialWireless::~Vtl15CctR43SerialWireless() = default;

} // namespace Vtl15
