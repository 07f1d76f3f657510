#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the serial and TCP transports; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcCommunicationTransports)
