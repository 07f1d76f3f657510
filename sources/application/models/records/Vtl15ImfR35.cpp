#include "Vtl15ImfR35.h"

namespace Vtl15 {

Vtl15ImfR35::~Vtl15ImfR35() = default;

} // namespace Vtl15
