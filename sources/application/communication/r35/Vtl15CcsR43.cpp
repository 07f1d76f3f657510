/*
 * Varies the R35 session in two places, the firmware thresholds and the settings converter.
 */
#include "Vtl15CcsR43.h"

#include "R35ModelPointTelegrams.h"
#include "Vtl15CasR43.h"
#include "Vtl15CmgR43ModuleId.h"

namespace Vtl15 {

Vtl15CcsR43::Vtl15CcsR43(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsR43::~Vtl15CcsR43() = default;

QStringList Vtl15CcsR43::settingsFormatVersions() const
{
    // A fixed id, so a variant module name does not change the thresholds.
    return R35ModelPointTelegrams::settingsFormatVersions(Vtl15CmgR43ModuleId::name());
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR43::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup) const
{
    // The converter gets the session's own module name, so the derived R69 session can use this
    // method unchanged.
    return std::make_unique<Vtl15CasR43>(moduleName(), documents, lookup);
}

} // namespace Vtl15
