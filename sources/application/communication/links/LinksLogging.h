#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the link bases (handlers, transports, device stores); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcCommunicationLinks)
