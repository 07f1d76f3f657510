/*
 * Passes OQT-R69 to the protected R43 constructor, which forwards it to the R35 strategy; the
 * public R43 constructor would fix the name as OQT-R43 instead.
 */
#include "Vtl15CeimR69ArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR69ArchImportStrategy::Vtl15CeimR69ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR43ArchImportStrategy(QStringLiteral("OQT-R69"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
