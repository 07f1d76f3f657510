#include "Vtl15CefR43IdentificationFile.h"

#include "R35FamilyTables.h"

namespace Vtl15 {

QByteArray Vtl15CefR43IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R43"));
}

} // namespace Vtl15
