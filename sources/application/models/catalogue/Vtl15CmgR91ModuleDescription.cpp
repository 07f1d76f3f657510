/*
 * Builds the DVX-R91 description on the R57 one, using the model name as the displayed text too.
 */
#include "Vtl15CmgR91ModuleDescription.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

Vtl15CmgR91ModuleDescription::Vtl15CmgR91ModuleDescription()
    : Vtl15::Vtl15CmgR57ModuleDescription(Row{Vtl15::modelNameDvxR91(), QStringLiteral("dvxR91"),
                                              Vtl15::modelNameDvxR91(), Vtl15::AnalyzerType_DvxR91,
                                              QStringLiteral("devices_images_oqt_R91.png"),
                                              MainsPictures_R91})
{
    // Done in the body because the base constructor has already installed the R57 parts and this
    // class's own members exist only now.
    replaceParts(&m_linuxLayout, &m_familyFeatures);
}

} // namespace Vtl
