#include "Vtl15CctR91SerialUsb.h"

namespace Vtl {

Vtl15CctR91SerialUsb::Vtl15CctR91SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R91"), parent)
{
}

Vtl15CctR91SerialUsb::~Vtl15CctR91SerialUsb() = default;

} // namespace Vtl
