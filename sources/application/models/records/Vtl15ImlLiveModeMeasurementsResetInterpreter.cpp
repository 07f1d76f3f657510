/*
 * Holds the interface's virtual destructor, defined here out of line.
 */
#include "Vtl15ImlLiveModeMeasurementsResetInterpreter.h"

namespace Vtl15 {

Vtl15ImlLiveModeMeasurementsResetInterpreter::~Vtl15ImlLiveModeMeasurementsResetInterpreter() =
    default;

} // namespace Vtl15
