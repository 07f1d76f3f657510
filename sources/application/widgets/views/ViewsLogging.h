#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the analysis views and their dialogs (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsViews)
