#include "Vtl15CmsR26MinMax.h"

namespace Vtl15 {

Vtl15CmsR26MinMax::~Vtl15CmsR26MinMax() = default;

} // namespace Vtl15
