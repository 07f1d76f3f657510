#include "Vtl15CefR69IdentificationFile.h"

#include "R35FamilyTables.h"

namespace Vtl15 {

QByteArray Vtl15CefR69IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R69"));
}

} // namespace Vtl15
