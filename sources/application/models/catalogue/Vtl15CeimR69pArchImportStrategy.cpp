/*
 * Takes its model name from the R69P module identifier instead of a literal, so the import and
 * that identifier can't drift apart, and passes it up through the R69 strategy.
 */
#include "Vtl15CeimR69pArchImportStrategy.h"

#include "Vtl15CmgR69pModuleId.h"

namespace Vtl15 {

Vtl15CeimR69pArchImportStrategy::Vtl15CeimR69pArchImportStrategy(const QString& sourcePath,
                                                                 const QString& archivePath,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 int point)
    : Vtl15CeimR69ArchImportStrategy(Vtl15CmgR69pModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
