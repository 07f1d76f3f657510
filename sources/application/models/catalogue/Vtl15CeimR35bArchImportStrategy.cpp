/*
 * Hands the fixed name OQT-R35B to the protected constructor of the R35 strategy, which keeps it
 * as a constant, so the inherited steps work under that model name.
 */
#include "Vtl15CeimR35bArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR35bArchImportStrategy::Vtl15CeimR35bArchImportStrategy(const QString& sourcePath,
                                                                 const QString& archivePath,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 int point)
    : Vtl15CeimR35ArchImportStrategy(QStringLiteral("OQT-R35B"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
