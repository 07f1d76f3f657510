#include "Vtl15ImsR35.h"

namespace Vtl15 {

Vtl15ImsR35::~Vtl15ImsR35() = default;

} // namespace Vtl15
