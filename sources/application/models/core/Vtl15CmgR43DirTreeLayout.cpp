#include "Vtl15CmgR43DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR43DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR43.LOG");
    return kName;
}

} // namespace Vtl15
