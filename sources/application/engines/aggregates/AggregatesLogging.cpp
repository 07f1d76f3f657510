/*
 * Defines the lcAggregates logging category, enabled from warning level upwards.
 */
#include "AggregatesLogging.h"

Q_LOGGING_CATEGORY(lcAggregates, "vtl.engines.aggregates", QtWarningMsg)
