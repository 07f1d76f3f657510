/*
 * Defines the links category; its warning threshold mutes info messages too.
 */
#include "LinksLogging.h"

Q_LOGGING_CATEGORY(lcCommunicationLinks, "vtl.communication.links", QtWarningMsg)
