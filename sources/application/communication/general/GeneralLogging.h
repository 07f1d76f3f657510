#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the model entry points, the module factory and the Wi-Fi connector thread;
// off by default.
Q_DECLARE_LOGGING_CATEGORY(lcCommunicationGeneral)
