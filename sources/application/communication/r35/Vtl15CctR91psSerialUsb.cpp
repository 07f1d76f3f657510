#include "Vtl15CctR91psSerialUsb.h"

namespace Vtl {

Vtl15CctR91psSerialUsb::Vtl15CctR91psSerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R91PS"), parent)
{
}

Vtl15CctR91psSerialUsb::~Vtl15CctR91psSerialUsb() = default;

} // namespace Vtl
