/*
 * Supplies the R35 identity row and hands the base the layout and features this object owns.
 */
#include "Vtl15CmgR35ModuleDescription.h"

#include "Vtl15CmgR35ModuleId.h"

namespace Vtl15 {

// Both members are constructed after the base, which therefore must not dereference these pointers
// in its constructor.
Vtl15CmgR35ModuleDescription::Vtl15CmgR35ModuleDescription()
    : Vtl15CmgModelDescription(
        Row{Vtl15CmgR35ModuleId::name(), QStringLiteral("oqtR35"), QStringLiteral("OQT-R35"),
            AnalyzerType_R35, QStringLiteral("devices_images_oqt_R35.png"), MainsPictures_Common},
        &m_layout, &m_features)
{
}

} // namespace Vtl15
