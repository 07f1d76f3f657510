#include "Vtl15IctJmvR91SerialUsb.h"

namespace Vtl {

Vtl15IctJmvR91SerialUsb::Vtl15IctJmvR91SerialUsb(const QString& moduleName, const QString& family,
                                                 QObject* parent)
    : Vtl15IctR91SerialUsb(moduleName, family, parent)
{
}

Vtl15IctJmvR91SerialUsb::~Vtl15IctJmvR91SerialUsb() = default;

} // namespace Vtl
