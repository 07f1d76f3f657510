/*
 * Supplies the destructor that derived R35 codecs run when destroyed.
 */
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

Vtl15IssR35Serializer::~Vtl15IssR35Serializer() = default;

} // namespace Vtl15
