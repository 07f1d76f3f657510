/*
 * Builds the USB link, passing the link itself to its spooler and upload handler.
 */
#include "Vtl15CctR26SerialUsb.h"

namespace Vtl15 {

Vtl15CctR26SerialUsb::Vtl15CctR26SerialUsb(const QString& moduleName, QObject* parent)
    : Vtl15IctR26SerialUsb(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR26SerialUsb::~Vtl15CctR26SerialUsb() = default;

} // namespace Vtl15
