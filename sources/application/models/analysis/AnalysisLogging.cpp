/*
 * Defines the category with a warning threshold, so info messages stay off like debug ones.
 */
#include "AnalysisLogging.h"

Q_LOGGING_CATEGORY(lcAnalysis, "vtl.models.analysis", QtWarningMsg)
