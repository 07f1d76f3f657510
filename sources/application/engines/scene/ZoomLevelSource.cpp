/*
 * Anchors the interface's virtual destructor and its vtable in this unit.
 */
#include "ZoomLevelSource.h"

namespace Vtl15 {

ZoomLevelSource::~ZoomLevelSource() = default;

} // namespace Vtl15
