/*
 * Takes the adapter's module name from modelNameDvxR91ps, so this class holds no name text itself.
 */
#include "DvxR91psSettings.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QString DvxR91psSettings::moduleName() const
{
    return Vtl15::modelNameDvxR91ps();
}

} // namespace Vtl
