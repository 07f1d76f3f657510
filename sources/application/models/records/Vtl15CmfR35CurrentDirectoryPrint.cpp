/*
 * Defines the destructor out of line; the record's other members are inline in its header.
 */
#include "Vtl15CmfR35CurrentDirectoryPrint.h"

namespace Vtl15 {

Vtl15CmfR35CurrentDirectoryPrint::~Vtl15CmfR35CurrentDirectoryPrint() = default;

} // namespace Vtl15
