#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the update service, the firmware store and the firmware upgrade flow; off by
// default.
Q_DECLARE_LOGGING_CATEGORY(lcAgentsUpdates)
