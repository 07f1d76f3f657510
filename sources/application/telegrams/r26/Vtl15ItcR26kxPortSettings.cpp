#include "Vtl15ItcR26kxPortSettings.h"

namespace Vtl15 {

Vtl15ItcR26kxPortSettings::~Vtl15ItcR26kxPortSettings() = default;

} // namespace Vtl15
