#include "Vtl15IssSerializer.h"

namespace Vtl15 {

Vtl15IssSerializer::~Vtl15IssSerializer() = default;

} // namespace Vtl15
