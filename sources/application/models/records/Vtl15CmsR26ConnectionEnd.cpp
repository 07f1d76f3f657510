/*
 * Defines the record's virtual destructor out of line.
 */
#include "Vtl15CmsR26ConnectionEnd.h"

namespace Vtl15 {

Vtl15CmsR26ConnectionEnd::~Vtl15CmsR26ConnectionEnd() = default;

} // namespace Vtl15
