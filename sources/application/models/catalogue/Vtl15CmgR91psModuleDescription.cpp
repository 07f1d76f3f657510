/*
 * Describes the DVX-R91ps on the R57 base, with its own name and analyzer type but the R91
 * pictures.
 */
#include "Vtl15CmgR91psModuleDescription.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

Vtl15CmgR91psModuleDescription::Vtl15CmgR91psModuleDescription()
    : Vtl15::Vtl15CmgR57ModuleDescription(
        Row{Vtl15::modelNameDvxR91ps(), QStringLiteral("dvxR91ps"), Vtl15::modelNameDvxR91ps(),
            Vtl15::AnalyzerType_DvxR91ps, QStringLiteral("devices_images_oqt_R91.png"),
            MainsPictures_R91})
{
    // Replaces the R57 parts set by the base constructor.
    replaceParts(&m_linuxLayout, &m_familyFeatures);
}

} // namespace Vtl
