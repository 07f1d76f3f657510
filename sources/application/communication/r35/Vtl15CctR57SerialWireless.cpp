#include "Vtl15CctR57SerialWireless.h"

namespace Vtl15 {

Vtl15CctR57SerialWireless::Vtl15CctR57SerialWireless(const QString& moduleName, QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctR57SerialWireless::~Vtl15CctR57SerialWireless() = default;

} // namespace Vtl15
