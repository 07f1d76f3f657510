#include "Vtl15ItcR26MeasurementPoint.h"

namespace Vtl15 {

Vtl15ItcR26MeasurementPoint::~Vtl15ItcR26MeasurementPoint() = default;

} // namespace Vtl15
