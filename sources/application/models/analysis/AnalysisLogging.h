#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the analysis data models (history projections); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcAnalysis)
