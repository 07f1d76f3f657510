#include "Vtl15CmgR64DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR64DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR64.LOG");
    return kName;
}

} // namespace Vtl15
