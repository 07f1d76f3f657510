#include "Vtl15CmsR26MeasurementPointNumbered.h"

namespace Vtl15 {

Vtl15CmsR26MeasurementPointNumbered::~Vtl15CmsR26MeasurementPointNumbered() = default;

} // namespace Vtl15
