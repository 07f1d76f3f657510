/*
 * Describes the R35B with the R35 texts, picture and layout, but its own name, analyzer type and
 * features.
 */
#include "Vtl15CmgR35bModuleDescription.h"

#include "Vtl15CmgR35bModuleId.h"

namespace Vtl15 {

// The pointers stay valid as long as this object, since both parts are its members.
Vtl15CmgR35bModuleDescription::Vtl15CmgR35bModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR35bModuleId::name(), QStringLiteral("oqtR35"), QStringLiteral("OQT-R35"),
            AnalyzerType_R35b, QStringLiteral("devices_images_oqt_R35.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
