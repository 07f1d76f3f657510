#include "Vtl15CctR69SerialUsb.h"

namespace Vtl15 {

Vtl15CctR69SerialUsb::Vtl15CctR69SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R69"), parent)
{
}

Vtl15CctR69SerialUsb::~Vtl15CctR69SerialUsb() = default;

} // namespace Vtl15
