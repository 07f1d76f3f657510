#include "Vtl15CctR57SerialUsb.h"

namespace Vtl15 {

Vtl15CctR57SerialUsb::Vtl15CctR57SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R57"), parent)
{
}

Vtl15CctR57SerialUsb::~Vtl15CctR57SerialUsb() = default;

} // namespace Vtl15
