#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the serial transports; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcCommunicationTransports)
