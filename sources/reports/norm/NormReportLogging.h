#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the norm report builder ("vtl.reports.norm"); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcReportsNorm)
