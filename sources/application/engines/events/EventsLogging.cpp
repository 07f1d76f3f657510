/*
 * Defines the lcEvents logging category, which by default passes warnings and above.
 */
#include "EventsLogging.h"

Q_LOGGING_CATEGORY(lcEvents, "vtl.engines.events", QtWarningMsg)
