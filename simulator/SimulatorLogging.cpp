/*
 * Defines the simulator's logging category, which passes warnings and above by default.
 */
#include "SimulatorLogging.h"

namespace Vtl {

Q_LOGGING_CATEGORY(lcSimulator, "vtl.simulator", QtWarningMsg)

} // namespace Vtl
