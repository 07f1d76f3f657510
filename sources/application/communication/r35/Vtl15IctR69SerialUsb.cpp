#include "Vtl15IctR69SerialUsb.h"

namespace Vtl15 {

Vtl15IctR69SerialUsb::Vtl15IctR69SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR43SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR69SerialUsb::~Vtl15IctR69SerialUsb() = default;

} // namespace Vtl15
