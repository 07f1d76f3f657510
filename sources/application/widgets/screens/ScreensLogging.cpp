/*
 * Defines the screens' logging category; messages below warning level stay silent unless logging
 * rules enable them.
 */
#include "ScreensLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsScreens, "vtl.widgets.screens", QtWarningMsg)
