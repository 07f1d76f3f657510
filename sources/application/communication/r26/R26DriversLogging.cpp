/*
 * Defines the category with warning as its lowest enabled level.
 */
#include "R26DriversLogging.h"

Q_LOGGING_CATEGORY(lcCommunicationR26, "vtl.communication.r26", QtWarningMsg)
