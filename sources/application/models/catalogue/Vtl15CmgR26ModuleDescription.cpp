#include "Vtl15CmgR26ModuleDescription.h"

#include "Vtl15CmgR26ModuleId.h"

namespace Vtl15 {

Vtl15CmgR26ModuleDescription::Vtl15CmgR26ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR26ModuleId::name(), QStringLiteral("oqtR26"), QStringLiteral("OQT-R26"),
            AnalyzerType_R26, QStringLiteral("devices_images_oqt_R26.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
