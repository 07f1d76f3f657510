#include "Vtl15CmgHQZR57ModuleDescription.h"

#include "LinuxMeterModelNames.h"
#include "Vtl15CmgHQZR57ModuleId.h"

namespace Vtl15 {

Vtl15CmgHQZR57ModuleDescription::Vtl15CmgHQZR57ModuleDescription()
    : Vtl15CmgModelDescription(Row{Vtl15CmgHQZR57ModuleId::name(), QStringLiteral("hqzR57"),
                                   QStringLiteral("HQZ-R57"), AnalyzerType_HqzR57,
                                   QStringLiteral("devices_images_oqt_R57.png"), MainsPictures_R57},
                               &m_layout, &m_features)
{
}

} // namespace Vtl15
