/*
 * Takes the adapter's module name from modelNameJmvR91, so this class holds no name text itself.
 */
#include "JmvR91Settings.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

QString JmvR91Settings::moduleName() const
{
    return Vtl15::modelNameJmvR91();
}

} // namespace Vtl
