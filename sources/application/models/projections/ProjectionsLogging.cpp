/*
 * Defines the logging category, whose output below warning level is disabled by default.
 */
#include "ProjectionsLogging.h"

Q_LOGGING_CATEGORY(lcProjections, "vtl.models.projections", QtWarningMsg)
