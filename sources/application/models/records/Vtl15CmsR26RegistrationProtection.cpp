/*
 * Defines the destructor of a plain value record out of line.
 */
#include "Vtl15CmsR26RegistrationProtection.h"

namespace Vtl15 {

Vtl15CmsR26RegistrationProtection::~Vtl15CmsR26RegistrationProtection() = default;

} // namespace Vtl15
