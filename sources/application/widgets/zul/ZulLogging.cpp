/*
 * Defines the category with a threshold that drops debug and info messages by default.
 */
#include "ZulLogging.h"

Q_LOGGING_CATEGORY(lcZul, "vtl.widgets.zul", QtWarningMsg)
