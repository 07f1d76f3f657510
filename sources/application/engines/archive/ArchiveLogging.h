#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

// Debug output and trace lines of the archive code; debug is off by default.
Q_DECLARE_LOGGING_CATEGORY(lcArchive)

namespace Vtl15 {

// Writes one trace line "l:<line> <signature> <message>" to the archive category's debug output.
void archiveTrace(int line, const char* signature, const QString& message);

} // namespace Vtl15
