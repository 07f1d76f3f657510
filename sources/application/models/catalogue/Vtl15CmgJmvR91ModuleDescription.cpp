#include "Vtl15CmgJmvR91ModuleDescription.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

Vtl15CmgJmvR91ModuleDescription::Vtl15CmgJmvR91ModuleDescription()
    : Vtl15::Vtl15CmgR57ModuleDescription(Row{Vtl15::modelNameJmvR91(), QStringLiteral("jmvR91"),
                                              Vtl15::modelNameJmvR91(), Vtl15::AnalyzerType_JmvR91,
                                              QStringLiteral("devices_images_oqt_R91.png"),
                                              MainsPictures_R91})
{
    replaceParts(&m_linuxLayout, &m_familyFeatures);
}

} // namespace Vtl
