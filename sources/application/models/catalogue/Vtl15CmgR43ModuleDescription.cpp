/*
 * Supplies the R43 identity row, with a layout and features that are members of the description
 * itself.
 */
#include "Vtl15CmgR43ModuleDescription.h"

#include "Vtl15CmgR43ModuleId.h"

namespace Vtl15 {

// The base gets the member addresses before either member is constructed, so it can only store
// them.
Vtl15CmgR43ModuleDescription::Vtl15CmgR43ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR43ModuleId::name(), QStringLiteral("oqtR43"), QStringLiteral("OQT-R43"),
            AnalyzerType_R43, QStringLiteral("devices_images_oqt_R43.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
