#include "Vtl15CmgR64DirTreeSpecs.h"

namespace Vtl15 {

QString Vtl15CmgR64DirTreeSpecs::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR64.LOG");
    return kName;
}

} // namespace Vtl15
