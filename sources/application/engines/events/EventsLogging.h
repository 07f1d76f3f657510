#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the event storage, its readers and the event-file import; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcEvents)
