/*
 * Defines the settings pages' logging category, which passes warnings and above by default.
 */
#include "SettingsPagesLogging.h"

Q_LOGGING_CATEGORY(lcSettingsPages, "vtl.widgets.settings", QtWarningMsg)
