/*
 * Supplies the R64 identity row together with the layout and features held in the same object.
 */
#include "Vtl15CmgR64ModuleDescription.h"

#include "Vtl15CmgR64ModuleId.h"

namespace Vtl15 {

// The two parts come to life only after the base constructor returns; until then their addresses
// may be stored, not used.
Vtl15CmgR64ModuleDescription::Vtl15CmgR64ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR64ModuleId::name(), QStringLiteral("oqtR64"), QStringLiteral("OQT-R64"),
            AnalyzerType_R64, QStringLiteral("devices_images_oqt_R64.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
