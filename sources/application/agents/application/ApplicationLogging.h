#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the application object, the controllers and the dialog factories (off by
// default).
Q_DECLARE_LOGGING_CATEGORY(lcAgentsApplication)
