#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the live-plot component; off by default.
Q_DECLARE_LOGGING_CATEGORY(lcZul)
