/*
 * Supplies the fixed log file name OQTR82.LOG, built once and reused.
 */
#include "Vtl15CmgR82DirTreeSpecs.h"

namespace Vtl15 {

QString Vtl15CmgR82DirTreeSpecs::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR82.LOG");
    return kName;
}

} // namespace Vtl15
