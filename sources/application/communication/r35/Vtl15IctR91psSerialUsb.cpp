#include "Vtl15IctR91psSerialUsb.h"

namespace Vtl {

Vtl15IctR91psSerialUsb::Vtl15IctR91psSerialUsb(const QString& moduleName, const QString& family,
                                               QObject* parent)
    : Vtl15IctR91SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR91psSerialUsb::~Vtl15IctR91psSerialUsb() = default;

} // namespace Vtl
