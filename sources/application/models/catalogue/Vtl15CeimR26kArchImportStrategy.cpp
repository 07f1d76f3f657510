/*
 * Runs the R26 import steps for another model by handing that model's name to the protected base
 * constructor, which uses it for the identity check and the layout lookup.
 */
#include "Vtl15CeimR26kArchImportStrategy.h"

#include "Vtl15CmgR26kModuleId.h"

namespace Vtl15 {

Vtl15CeimR26kArchImportStrategy::Vtl15CeimR26kArchImportStrategy(const QString& sourcePath,
                                                                 const QString& archivePath,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 int point)
    : Vtl15CeimR26ArchImportStrategy(Vtl15CmgR26kModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
