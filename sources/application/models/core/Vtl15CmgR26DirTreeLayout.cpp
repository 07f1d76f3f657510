#include "Vtl15CmgR26DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR26DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR26.LOG");
    return kName;
}

bool Vtl15CmgR26DirTreeLayout::hasNormConfigFile() const
{
    return false;
}

} // namespace Vtl15
