/*
 * Anchors the interface's virtual destructor, and with it the vtable, here.
 */
#include "PhasorLabelReceiver.h"

namespace Vtl15 {

PhasorLabelReceiver::~PhasorLabelReceiver() = default;

} // namespace Vtl15
