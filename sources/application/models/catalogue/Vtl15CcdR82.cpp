/*
 * Changes only the layout name; the extensions, PQT included, come down from R43 through R69.
 */
#include "Vtl15CcdR82.h"

#include "FileSystemR82Provider.h"

namespace Vtl15 {

QString Vtl15CcdR82::layoutModelName() const
{
    return Vtl::FileSystemR82Provider().modelName();
}

} // namespace Vtl15
