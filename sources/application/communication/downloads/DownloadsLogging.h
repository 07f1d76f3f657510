#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the download controllers; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcDownloads)
