/*
 * Gives the R35 session the default settings and firmware thresholds of the R64.
 */
#include "Vtl15CcsR64.h"

#include "R35FamilyTables.h"
#include "Vtl15CmgR64ModuleId.h"

namespace Vtl15 {

Vtl15CcsR64::Vtl15CcsR64(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsR64::~Vtl15CcsR64() = default;

// Only the resource is fixed; the second argument remains the session's own name.
void Vtl15CcsR64::loadDefaultSettings()
{
    // The R64's resource whatever variant name the session was made with.
    Vtl15Ics::loadDefaultSettings(defaultSettingsResource(Vtl15CmgR64ModuleId::name()),
                                  moduleName());
}

QStringList Vtl15CcsR64::settingsFormatVersions() const
{
    // Ascending lower bounds: firmware 1.20 falls under "1.17" and has layout 6, 1.30 falls under
    // "1.25" and has layout 7.
    return {QStringLiteral("0.00"), QStringLiteral("0.18"), QStringLiteral("1.17"),
            QStringLiteral("1.25"), QStringLiteral("1.34")};
}

} // namespace Vtl15
