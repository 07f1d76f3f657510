/*
 * Defines the logging category for downloads, with warnings as default threshold.
 */
#include "DownloadsLogging.h"

Q_LOGGING_CATEGORY(lcDownloads, "vtl.communication.downloads", QtWarningMsg)
