/*
 * Takes the adapter's module name from modelNameDvxR91, so this class holds no name text itself.
 */
#include "DvxR91Settings.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QString DvxR91Settings::moduleName() const
{
    return Vtl15::modelNameDvxR91();
}

} // namespace Vtl
