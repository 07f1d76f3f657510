#include "DialogsLogging.h"

Q_LOGGING_CATEGORY(lcWidgetsDialogs, "vtl.widgets.dialogs", QtWarningMsg)
