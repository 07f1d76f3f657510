#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the norm payloads and the norm-file transfers; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcNormStreamer)
