#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the history projections of the analysis bands; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcProjections)
