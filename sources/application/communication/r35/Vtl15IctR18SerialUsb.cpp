#include "Vtl15IctR18SerialUsb.h"

namespace Vtl15 {

Vtl15IctR18SerialUsb::Vtl15IctR18SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR35SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR18SerialUsb::~Vtl15IctR18SerialUsb() = default;

} // namespace Vtl15
