/*
 * Forwards to the USB link template, adding the fixed text JMVR91 beside the module name.
 */
#include "Vtl15CctJmvR91SerialUsb.h"

namespace Vtl {

Vtl15CctJmvR91SerialUsb::Vtl15CctJmvR91SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("JMVR91"), parent)
{
}

Vtl15CctJmvR91SerialUsb::~Vtl15CctJmvR91SerialUsb() = default;

} // namespace Vtl
