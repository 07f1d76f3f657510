/*
 * Keeps the R43 session, converter included, and replaces only its firmware thresholds.
 */
#include "Vtl15CcsR69.h"

#include "R35ModelPointTelegrams.h"
#include "Vtl15CmgR69ModuleId.h"

namespace Vtl15 {

Vtl15CcsR69::Vtl15CcsR69(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR43(moduleName, processor, parent)
{
}

Vtl15CcsR69::~Vtl15CcsR69() = default;

QStringList Vtl15CcsR69::settingsFormatVersions() const
{
    // Without this override the inherited method would return the thresholds for the R43 id.
    return R35ModelPointTelegrams::settingsFormatVersions(Vtl15CmgR69ModuleId::name());
}

} // namespace Vtl15
