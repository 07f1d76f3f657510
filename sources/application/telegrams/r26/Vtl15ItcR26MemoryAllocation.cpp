#include "Vtl15ItcR26MemoryAllocation.h"

namespace Vtl15 {

Vtl15ItcR26MemoryAllocation::~Vtl15ItcR26MemoryAllocation() = default;

} // namespace Vtl15
