#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the analyzer-settings pages; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcSettingsPages)
