/*
 * Forwards to the USB link template, adding the fixed text HQZR57 beside the module name.
 */
#include "Vtl15CctHQZR57SerialUsb.h"

namespace Vtl15 {

Vtl15CctHQZR57SerialUsb::Vtl15CctHQZR57SerialUsb(const QString& moduleName, QObject* parent)
    : R35ModelSerialUsb(moduleName, QStringLiteral("HQZR57"), parent)
{
}

Vtl15CctHQZR57SerialUsb::~Vtl15CctHQZR57SerialUsb() = default;

} // namespace Vtl15
