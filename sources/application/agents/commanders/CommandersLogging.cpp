/*
 * Defines the logging category; info messages stay off by default too.
 */
#include "CommandersLogging.h"

Q_LOGGING_CATEGORY(lcAgentsCommanders, "vtl.agents.commanders", QtWarningMsg)
