#include "Vtl15IctR43SerialUsb.h"

namespace Vtl15 {

Vtl15IctR43SerialUsb::Vtl15IctR43SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR35SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR43SerialUsb::~Vtl15IctR43SerialUsb() = default;

} // namespace Vtl15
