/*
 * Differs from the R26 strategy only in the model name it hands to the protected base constructor;
 * the import steps are inherited.
 */
#include "Vtl15CeimR26kxArchImportStrategy.h"

#include "Vtl15CmgR26kxModuleId.h"

namespace Vtl15 {

Vtl15CeimR26kxArchImportStrategy::Vtl15CeimR26kxArchImportStrategy(
    const QString& sourcePath, const QString& archivePath, const Vtl15CmtDateTimeRange& range,
    int point)
    : Vtl15CeimR26ArchImportStrategy(Vtl15CmgR26kxModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
