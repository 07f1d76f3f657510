/*
 * Defines the category whose warning threshold keeps debug messages silent.
 */
#include "NormReportLogging.h"

Q_LOGGING_CATEGORY(lcReportsNorm, "vtl.reports.norm", QtWarningMsg)
