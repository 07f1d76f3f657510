#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the analyzer-log readers and writers; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcLogs)
