/*
 * Defines the history logging category, which passes warnings and worse by default.
 */
#include "HistoryLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsHistory, "vtl.widgets.history", QtWarningMsg)
