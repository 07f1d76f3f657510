/*
 * Defines the log category, which by default lets through warnings and above.
 */
#include "GeneralLogging.h"

Q_LOGGING_CATEGORY(lcCommunicationGeneral, "vtl.communication.general", QtWarningMsg)
