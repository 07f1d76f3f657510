#include "Vtl15CmgR26kModuleDescription.h"

#include "Vtl15CmgR26kModuleId.h"

namespace Vtl15 {

Vtl15CmgR26kModuleDescription::Vtl15CmgR26kModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR26kModuleId::name(), QStringLiteral("oqtR26"), QStringLiteral("OQT-R26"),
            AnalyzerType_R26, QStringLiteral("devices_images_oqt_R26_z.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
