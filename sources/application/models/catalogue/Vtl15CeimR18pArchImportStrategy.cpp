/*
 * Passes the R18P model name to the protected R18 constructor, which also registers the R18
 * progress estimate, so this import differs from the R18 one in its name alone.
 */
#include "Vtl15CeimR18pArchImportStrategy.h"

#include "Vtl15CmgR18pModuleId.h"

namespace Vtl15 {

Vtl15CeimR18pArchImportStrategy::Vtl15CeimR18pArchImportStrategy(const QString& sourcePath,
                                                                 const QString& archivePath,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 int point)
    : Vtl15CeimR18ArchImportStrategy(Vtl15CmgR18pModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
