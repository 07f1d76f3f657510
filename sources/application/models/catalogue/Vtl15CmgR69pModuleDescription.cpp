/*
 * Describes the simulator with the R69 texts, picture, layout and analyzer type.
 */
#include "Vtl15CmgR69pModuleDescription.h"

#include "Vtl15CmgR69pModuleId.h"

namespace Vtl15 {

// The module name and the R69p features are what set it apart from the real R69.
Vtl15CmgR69pModuleDescription::Vtl15CmgR69pModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR69pModuleId::name(), QStringLiteral("oqtR69"), QStringLiteral("OQT-R69"),
            AnalyzerType_R69, QStringLiteral("devices_images_oqt_R69.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
