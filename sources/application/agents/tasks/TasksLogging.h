#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the admiral and the task commanders (thread life-cycle lines); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcAgentsTasks)
