#include "Vtl15CcoR82.h"

namespace Vtl15 {

Vtl15CcoR82::~Vtl15CcoR82() = default;

} // namespace Vtl15
