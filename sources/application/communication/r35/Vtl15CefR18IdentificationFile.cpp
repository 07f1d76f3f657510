#include "Vtl15CefR18IdentificationFile.h"

#include "R35FamilyTables.h"

namespace Vtl15 {

QByteArray Vtl15CefR18IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R18"));
}

} // namespace Vtl15
