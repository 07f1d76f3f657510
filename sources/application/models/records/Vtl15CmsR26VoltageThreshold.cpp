/*
 * Defines the destructor of the wire threshold record out of line.
 */
#include "Vtl15CmsR26VoltageThreshold.h"

namespace Vtl15 {

Vtl15CmsR26VoltageThreshold::~Vtl15CmsR26VoltageThreshold() = default;

} // namespace Vtl15
