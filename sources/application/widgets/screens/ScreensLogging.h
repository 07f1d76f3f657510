#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the screens (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsScreens)
