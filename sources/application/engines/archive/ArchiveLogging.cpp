/*
 * The trace message is formatted only while the category's debug output is enabled, because
 * qCDebug skips its whole stream expression otherwise.
 */
#include "ArchiveLogging.h"

Q_LOGGING_CATEGORY(lcArchive, "vtl.engines.archive", QtWarningMsg)

namespace Vtl15 {

void archiveTrace(int line, const char* signature, const QString& message)
{
    qCDebug(lcArchive).noquote()
        << QStringLiteral("l:%1 %2 %3").arg(line).arg(QLatin1String(signature), message);
}

} // namespace Vtl15
