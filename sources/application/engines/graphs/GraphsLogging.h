#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the drawers and scale painters of the graph engine; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcGraphs)
