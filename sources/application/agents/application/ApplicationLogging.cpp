/*
 * Defines the category once for the program; its warning threshold drops qCDebug output until a
 * logging rule enables it.
 */
#include "ApplicationLogging.h"

Q_LOGGING_CATEGORY(lcAgentsApplication, "vtl.agents.application", QtWarningMsg)
