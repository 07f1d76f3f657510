/*
 * Supplies the R82 identity row and links it to the layout and features the object owns.
 */
#include "Vtl15CmgR82ModuleDescription.h"

#include "Vtl15CmgR82ModuleId.h"

namespace Vtl15 {

// Member addresses are passed before the members are constructed, so the base must not read
// through them yet.
Vtl15CmgR82ModuleDescription::Vtl15CmgR82ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR82ModuleId::name(), QStringLiteral("oqtR82"), QStringLiteral("OQT-R82"),
            AnalyzerType_R82, QStringLiteral("devices_images_oqt_R82.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
