/*
 * Defines the group's virtual destructor; everything else is inline in the header.
 */
#include "Vtl15CmsR26Group.h"

namespace Vtl15 {

Vtl15CmsR26Group::~Vtl15CmsR26Group() = default;

} // namespace Vtl15
