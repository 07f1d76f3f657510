#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the transfer and import commanders and of the transfer units (connection and
// scan lines); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcAgentsCommanders)
