/*
 * Defines the log category of the evaluation, enabled by default from warnings upwards.
 */
#include "ReportsEvaluationLogging.h"

Q_LOGGING_CATEGORY(lcReportsEvaluation, "vtl.reports.evaluation", QtWarningMsg)
