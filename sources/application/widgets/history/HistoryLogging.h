#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the history band, its time bar and its time line (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsHistory)
