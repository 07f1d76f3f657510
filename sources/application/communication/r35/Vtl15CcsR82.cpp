/*
 * Keeps the R69 session and, through it, the R43 converter, and replaces only the firmware
 * thresholds.
 */
#include "Vtl15CcsR82.h"

#include "R35ModelPointTelegrams.h"
#include "Vtl15CmgR82ModuleId.h"

namespace Vtl15 {

Vtl15CcsR82::Vtl15CcsR82(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR69(moduleName, processor, parent)
{
}

Vtl15CcsR82::~Vtl15CcsR82() = default;

QStringList Vtl15CcsR82::settingsFormatVersions() const
{
    // The fixed id replaces the R69 id that the inherited method would use.
    return R35ModelPointTelegrams::settingsFormatVersions(Vtl15CmgR82ModuleId::name());
}

} // namespace Vtl15
