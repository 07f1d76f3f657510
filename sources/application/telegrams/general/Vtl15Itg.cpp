#include "Vtl15Itg.h"

namespace Vtl15 {

Vtl15Itg::~Vtl15Itg() = default;

} // namespace Vtl15
