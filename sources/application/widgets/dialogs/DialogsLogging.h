#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the dialogs and option pages (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsDialogs)
