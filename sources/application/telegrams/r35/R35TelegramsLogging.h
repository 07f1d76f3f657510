#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the R35 telegrams; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcTelegramsR35)
