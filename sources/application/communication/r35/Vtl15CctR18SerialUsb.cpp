/*
 * Forwards to the USB link template, adding the fixed text R18 beside the module name.
 */
#include "Vtl15CctR18SerialUsb.h"

namespace Vtl15 {

Vtl15CctR18SerialUsb::Vtl15CctR18SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("R18"), parent)
{
}

Vtl15CctR18SerialUsb::~Vtl15CctR18SerialUsb() = default;

} // namespace Vtl15
