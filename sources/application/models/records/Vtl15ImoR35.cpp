#include "Vtl15ImoR35.h"

namespace Vtl15 {

Vtl15ImoR35::~Vtl15ImoR35() = default;

} // namespace Vtl15
