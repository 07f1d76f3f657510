/*
 * Defines the category with a warning threshold, which silences its debug lines.
 */
#include "TransportsLogging.h"

Q_LOGGING_CATEGORY(lcCommunicationTransports, "vtl.communication.transports", QtWarningMsg)
