#include "Vtl15CmgR82DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR82DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR82.LOG");
    return kName;
}

} // namespace Vtl15
