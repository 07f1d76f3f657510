#include "Vtl15IwgZoom.h"

namespace Vtl15 {

Vtl15IwgZoom::~Vtl15IwgZoom() = default;

} // namespace Vtl15
