#include "Vtl15CctR64SerialUsb.h"

namespace Vtl15 {

Vtl15CctR64SerialUsb::Vtl15CctR64SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R64"), parent)
{
}

Vtl15CctR64SerialUsb::~Vtl15CctR64SerialUsb() = default;

} // namespace Vtl15
