#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the plot viewports and graph widgets (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsGraphics)
