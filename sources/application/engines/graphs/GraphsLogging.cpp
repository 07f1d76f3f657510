/*
 * Defines the category with warnings as its threshold, which silences debug and info messages.
 */
#include "GraphsLogging.h"

Q_LOGGING_CATEGORY(lcGraphs, "vtl.engines.graphs", QtWarningMsg)
