/*
 * Unlike the R18 and HQZ-R57 USB links, this one derives from the family link directly and
 * initialises its spooler and upload handler itself.
 */
#include "Vtl15CctR35SerialUsb.h"

namespace Vtl15 {

Vtl15CctR35SerialUsb::Vtl15CctR35SerialUsb(const QString& moduleName, QObject* parent)
    : Vtl15IctR35SerialUsb(moduleName, QStringLiteral("R35"), parent)
    , m_spooler(this)
    , m_upload(this)
{
}

Vtl15CctR35SerialUsb::~Vtl15CctR35SerialUsb() = default;

} // namespace Vtl15
