#include "Vtl15IctR64SerialUsb.h"

namespace Vtl15 {

Vtl15IctR64SerialUsb::Vtl15IctR64SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR35SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR64SerialUsb::~Vtl15IctR64SerialUsb() = default;

} // namespace Vtl15
