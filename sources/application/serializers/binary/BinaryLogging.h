#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the binary settings-image codecs; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcSerializersBinary)
