/*
 * Runs the inherited R57 import under the HQZ-R57 model name and replaces one step: importAnalyzer
 * builds a short-lived identity object over the strategy's own context and returns the status of
 * its importIdentity.
 */
#include "Vtl15CeimHQZR57ArchImportStrategy.h"

#include "LinuxMeterModelNames.h"
#include "Vtl15CeimHQZR57IDAnalyzer.h"
#include "Vtl15CmgHQZR57ModuleId.h"

namespace Vtl15 {

Vtl15CeimHQZR57ArchImportStrategy::Vtl15CeimHQZR57ArchImportStrategy(
    const QString& sourcePath, const QString& archivePath, const Vtl15CmtDateTimeRange& range,
    int point)
    : Vtl15CeimR57ArchImportStrategy(Vtl15CmgHQZR57ModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

Status Vtl15CeimHQZR57ArchImportStrategy::importAnalyzer()
{
    return Vtl15CeimHQZR57IDAnalyzer(&context(), analyzerName(), QStringLiteral("0.00"))
        .importIdentity();
}

} // namespace Vtl15
