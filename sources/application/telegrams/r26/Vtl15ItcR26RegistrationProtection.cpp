#include "Vtl15ItcR26RegistrationProtection.h"

namespace Vtl15 {

Vtl15ItcR26RegistrationProtection::~Vtl15ItcR26RegistrationProtection() = default;

} // namespace Vtl15
