#include "Vtl15CefR82IdentificationFile.h"

#include "R35FamilyTables.h"

namespace Vtl15 {

QByteArray Vtl15CefR82IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R82"));
}

} // namespace Vtl15
