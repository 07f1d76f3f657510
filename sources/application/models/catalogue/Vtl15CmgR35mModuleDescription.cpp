/*
 * Describes the R35M, which even keeps AnalyzerType_R35, so the analyzer type alone can't tell it
 * from an R35.
 */
#include "Vtl15CmgR35mModuleDescription.h"

#include "Vtl15CmgR35mModuleId.h"

namespace Vtl15 {

// Only the module name and the feature object differ from the R35 description.
Vtl15CmgR35mModuleDescription::Vtl15CmgR35mModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR35mModuleId::name(), QStringLiteral("oqtR35"), QStringLiteral("OQT-R35"),
            AnalyzerType_R35, QStringLiteral("devices_images_oqt_R35.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
