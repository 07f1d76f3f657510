#include "Vtl15ItcR26ClampsOrientation.h"

namespace Vtl15 {

Vtl15ItcR26ClampsOrientation::~Vtl15ItcR26ClampsOrientation() = default;

} // namespace Vtl15
