#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the XML codecs of the settings and configuration files; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcSerializersXml)
