#include "Vtl15CctR82SerialUsb.h"

namespace Vtl15 {

Vtl15CctR82SerialUsb::Vtl15CctR82SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R82"), parent)
{
}

Vtl15CctR82SerialUsb::~Vtl15CctR82SerialUsb() = default;

} // namespace Vtl15
