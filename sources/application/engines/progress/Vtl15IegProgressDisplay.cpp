/*
 * Unlists the display under the mutex held during update(), so update() must not destroy a
 * display.
 */
#include "Vtl15IegProgressDisplay.h"

#include "Vtl15CegProgressManager.h"

namespace Vtl15 {

Vtl15IegProgressDisplay::~Vtl15IegProgressDisplay()
{
    Vtl15CegProgressManager::instance()->removeDisplay(this);
}

} // namespace Vtl15
