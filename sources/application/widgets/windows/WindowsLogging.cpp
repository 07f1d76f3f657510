/*
 * Defines the windows' logging category; by default, debug and info messages are off.
 */
#include "WindowsLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsWindows, "vtl.widgets.windows", QtWarningMsg)
