#pragma once

#include <QtCore/QLoggingCategory>

// The logging category of the program's windows.
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsWindows)
