/*
 * Defines the records' logging category with a warning threshold, so info messages are off by
 * default too.
 */
#include "RecordsLogging.h"

Q_LOGGING_CATEGORY(lcModelsRecords, "vtl.models.records", QtWarningMsg)
