/*
 * Defines the destructor out of line, which gives the class's vtable a single home.
 */
#include "GraphScaleRange.h"

namespace Vtl15 {

GraphScaleRange::~GraphScaleRange() = default;

} // namespace Vtl15
