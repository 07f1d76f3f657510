/*
 * Anchors the class's virtual destructor in one source file; the rest of the command is inline.
 */
#include "Vtl15CtcXr9Disconnect.h"

namespace Vtl15 {

Vtl15CtcXr9Disconnect::~Vtl15CtcXr9Disconnect() = default;

} // namespace Vtl15
