/*
 * Defines the logging category with warnings as its lowest enabled level.
 */
#include "TasksLogging.h"

Q_LOGGING_CATEGORY(lcAgentsTasks, "vtl.agents.tasks", QtWarningMsg)
