#include "Vtl15CmgR43DirTreeSpecs.h"

namespace Vtl15 {

QString Vtl15CmgR43DirTreeSpecs::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR43.LOG");
    return kName;
}

} // namespace Vtl15
