#include "Vtl15CctR43SerialUsb.h"

namespace Vtl15 {

Vtl15CctR43SerialUsb::Vtl15CctR43SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R43"), parent)
{
}

Vtl15CctR43SerialUsb::~Vtl15CctR43SerialUsb() = default;

} // namespace Vtl15
