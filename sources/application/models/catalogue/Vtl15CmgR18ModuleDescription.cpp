#include "Vtl15CmgR18ModuleDescription.h"

#include "Vtl15CmgR18ModuleId.h"

namespace Vtl15 {

Vtl15CmgR18ModuleDescription::Vtl15CmgR18ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR18ModuleId::name(), QStringLiteral("oqtR18"), QStringLiteral("OQT-R18"),
            AnalyzerType_R18, QStringLiteral("devices_images_oqt_R18.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
