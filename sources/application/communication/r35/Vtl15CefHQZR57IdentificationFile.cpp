#include "Vtl15CefHQZR57IdentificationFile.h"

#include "R35FamilyTables.h"
#include "Vtl15CssHQZR57msIdentificationFile_Entire.h"

namespace Vtl15 {

QByteArray Vtl15CefHQZR57IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("HQZ-R57"));
}

Status Vtl15CefHQZR57IdentificationFile::deserialize(const QByteArray& bytes,
                                                     Vtl15CmsR35IdentificationFile& record) const
{
    return Vtl15CssHQZR57msIdentificationFile_Entire(&record).deserialize(bytes);
}

} // namespace Vtl15
