/*
 * Changes only the layout name; PQT files stay accepted through the R43 base.
 */
#include "Vtl15CcdR69.h"

#include "FileSystemR69Provider.h"

namespace Vtl15 {

QString Vtl15CcdR69::layoutModelName() const
{
    return Vtl::FileSystemR69Provider().modelName();
}

} // namespace Vtl15
