/*
 * Supplies the destructor that derived R26 codecs run when destroyed.
 */
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

Vtl15IssR26Serializer::~Vtl15IssR26Serializer() = default;

} // namespace Vtl15
