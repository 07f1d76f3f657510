#include "Vtl15CaaR69pSettings.h"

#include "Vtl15CmgR69pModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR69pSettings::moduleName() const
{
    return Vtl15CmgR69pModuleId::name();
}

} // namespace Vtl15
