#include "Vtl15IctR82SerialUsb.h"

namespace Vtl15 {

Vtl15IctR82SerialUsb::Vtl15IctR82SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR43SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR82SerialUsb::~Vtl15IctR82SerialUsb() = default;

} // namespace Vtl15
