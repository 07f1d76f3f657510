/*
 * Changes only the layout name; file naming stays as inherited from R35.
 */
#include "Vtl15CcdR64.h"

#include "FileSystemR64Provider.h"

namespace Vtl15 {

QString Vtl15CcdR64::layoutModelName() const
{
    return Vtl::FileSystemR64Provider().modelName();
}

} // namespace Vtl15
