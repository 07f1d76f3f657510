/*
 * Defines the logging category whose warning threshold silences debug and info messages.
 */
#include "LiveLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsLive, "vtl.widgets.live", QtWarningMsg)
