#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the R26-family drivers; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcCommunicationR26)
