/*
 * Builds the R57 description, either with its own identity row or with one supplied by a derived
 * model.
 */
#include "Vtl15CmgR57ModuleDescription.h"

#include "LinuxMeterModelNames.h"

namespace Vtl15 {

Vtl15CmgR57ModuleDescription::Vtl15CmgR57ModuleDescription()
    : Vtl15CmgModelDescription(Row{modelNameOqtR57(), QStringLiteral("oqtR57"),
                                   QStringLiteral("OQT-R57"), AnalyzerType_R57,
                                   QStringLiteral("devices_images_oqt_R57.png"), MainsPictures_R57},
                               &m_layout, &m_features)
{
}

// Whatever the row says, the R57 layout and features are passed here; a derived model that needs
// others swaps them in afterwards.
Vtl15CmgR57ModuleDescription::Vtl15CmgR57ModuleDescription(Row row)
    : Vtl15CmgModelDescription(std::move(row), &m_layout, &m_features)
{
}

} // namespace Vtl15
