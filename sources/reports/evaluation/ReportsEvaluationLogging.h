#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the norm evaluation ("vtl.reports.evaluation"); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcReportsEvaluation)
