#include "Vtl15CmgR26DirTreeSpecs.h"

namespace Vtl15 {

QString Vtl15CmgR26DirTreeSpecs::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR26.LOG");
    return kName;
}

bool Vtl15CmgR26DirTreeSpecs::hasNormConfigFile() const
{
    return false;
}

} // namespace Vtl15
