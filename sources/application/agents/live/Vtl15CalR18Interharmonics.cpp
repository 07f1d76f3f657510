/*
 * Refuses the data without reading them, whatever they hold.
 */
#include "Vtl15CalR18Interharmonics.h"

namespace Vtl15 {

Status Vtl15CalR18Interharmonics::adapt(const Vtl15CmlR35&)
{
    return Status_NotSupported;
}

} // namespace Vtl15
