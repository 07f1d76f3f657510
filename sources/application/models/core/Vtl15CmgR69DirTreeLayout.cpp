#include "Vtl15CmgR69DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR69DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR69.LOG");
    return kName;
}

} // namespace Vtl15
