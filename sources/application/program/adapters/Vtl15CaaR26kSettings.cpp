/*
 * Replaces only the module name; decoding stays with the R26 adapter, which asks for this name.
 */
#include "Vtl15CaaR26kSettings.h"

#include "Vtl15CmgR26kModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR26kSettings::moduleName() const
{
    return Vtl15CmgR26kModuleId::name();
}

} // namespace Vtl15
