#include "Vtl15CefR64IdentificationFile.h"

#include "R35FamilyTables.h"

namespace Vtl15 {

QByteArray Vtl15CefR64IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R64"));
}

} // namespace Vtl15
