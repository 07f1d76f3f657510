#include "UpdatesLogging.h"

Q_LOGGING_CATEGORY(lcAgentsUpdates, "vtl.agents.updates", QtWarningMsg)
