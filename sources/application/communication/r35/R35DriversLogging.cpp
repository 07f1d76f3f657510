#include "R35DriversLogging.h"

Q_LOGGING_CATEGORY(lcCommunicationR35, "vtl.communication.r35", QtWarningMsg)
