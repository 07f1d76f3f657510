#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the application core (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcAgentsCore)
