/*
 * Defines the logging category; its QtWarningMsg threshold drops debug messages by default.
 */
#include "LogsLogging.h"

Q_LOGGING_CATEGORY(lcLogs, "vtl.engines.logs", QtWarningMsg)
