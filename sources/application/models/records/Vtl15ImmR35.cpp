#include "Vtl15ImmR35.h"

namespace Vtl15 {

Vtl15ImmR35::~Vtl15ImmR35() = default;

} // namespace Vtl15
