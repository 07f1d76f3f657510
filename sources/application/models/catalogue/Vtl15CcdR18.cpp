/*
 * Returns the provider's model name, by which the inherited dirTreeSpecs finds the layout.
 */
#include "Vtl15CcdR18.h"

#include "FileSystemR18Provider.h"

namespace Vtl15 {

QString Vtl15CcdR18::layoutModelName() const
{
    return Vtl::FileSystemR18Provider().modelName();
}

} // namespace Vtl15
