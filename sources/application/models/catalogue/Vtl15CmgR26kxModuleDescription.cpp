/*
 * Registers the R26Kx under its own name while it shares the R26 texts, analyzer type and
 * directory layout; its feature object is its own.
 */
#include "Vtl15CmgR26kxModuleDescription.h"

#include "Vtl15CmgR26kxModuleId.h"

namespace Vtl15 {

// The base receives addresses of members not yet constructed, so it may keep them but not use them
// during construction.
Vtl15CmgR26kxModuleDescription::Vtl15CmgR26kxModuleDescription()
    : Vtl15CmgModelDescription(Row{Vtl15CmgR26kxModuleId::name(), QStringLiteral("oqtR26"),
                                   QStringLiteral("OQT-R26"), AnalyzerType_R26,
                                   QStringLiteral("devices_images_oqt_R26_zr.png"),
                                   MainsPictures_Common},
                               &m_layout, &m_features)
{
}

} // namespace Vtl15
