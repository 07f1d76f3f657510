#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the live-mode windows (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsLive)
