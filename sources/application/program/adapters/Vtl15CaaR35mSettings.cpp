#include "Vtl15CaaR35mSettings.h"

#include "Vtl15CmgR35mModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR35mSettings::moduleName() const
{
    return Vtl15CmgR35mModuleId::name();
}

} // namespace Vtl15
