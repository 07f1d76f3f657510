#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the records; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcModelsRecords)
