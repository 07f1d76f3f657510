/*
 * Defines the settings logging category, with debug and info messages off by default.
 */
#include "SettingsLogging.h"

Q_LOGGING_CATEGORY(lcProgramSettings, "vtl.program.settings", QtWarningMsg)
