/*
 * Defines the logging category, which lets warnings through by default.
 */
#include "ViewsLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsViews, "vtl.widgets.views", QtWarningMsg)
