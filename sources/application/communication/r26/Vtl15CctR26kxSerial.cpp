/*
 * Builds the RS-232 link, passing the link itself to its spooler and upload handler.
 */
#include "Vtl15CctR26kxSerial.h"

namespace Vtl15 {

Vtl15CctR26kxSerial::Vtl15CctR26kxSerial(const QString& moduleName, QObject* parent)
    : Vtl15IctR26kxSerial(moduleName, parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR26kxSerial::~Vtl15CctR26kxSerial() = default;

} // namespace Vtl15
