#include "Vtl15CctR82SerialWireless.h"

namespace Vtl15 {

Vtl15CctR82SerialWireless::Vtl15CctR82SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR82SerialWireless::~Vtl15CctR82SerialWireless() = default;

} // namespace Vtl15
