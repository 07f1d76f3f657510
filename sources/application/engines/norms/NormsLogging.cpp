/*
 * Defines the logging category, with debug messages dropped by default.
 */
#include "NormsLogging.h"

Q_LOGGING_CATEGORY(lcNormStreamer, "vtl.engines.norms", QtWarningMsg)
