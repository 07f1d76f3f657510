#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the import: the driver's step lines when no log file takes them; off by
// default.
Q_DECLARE_LOGGING_CATEGORY(lcImport)
