/*
 * Takes the adapter's module name from Vtl15CmgR26kxModuleId, so this class holds no name text
 * itself.
 */
#include "Vtl15CaaR26kxSettings.h"

#include "Vtl15CmgR26kxModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR26kxSettings::moduleName() const
{
    return Vtl15CmgR26kxModuleId::name();
}

} // namespace Vtl15
