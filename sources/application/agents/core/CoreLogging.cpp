/*
 * Defines the core's logging category, which passes warnings and above by default.
 */
#include "CoreLogging.h"

Q_LOGGING_CATEGORY(lcAgentsCore, "vtl.agents.core", QtWarningMsg)
