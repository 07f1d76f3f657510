/*
 * Defines the graphics logging category, which lets warnings through while debug and info output
 * wait for a logging rule.
 */
#include "GraphicsLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsGraphics, "vtl.widgets.graphics", QtWarningMsg)
