/*
 * Sends trace lines to a context or, without one, to a debug category; both categories have a
 * warning threshold, so debug lines appear only once logging rules enable them.
 */
#include "ImportLogging.h"

#include "Vtl15ImimImportContex.h"

#include <QtCore/QtDebug>

Q_LOGGING_CATEGORY(lcImport, "vtl.engines.import", QtWarningMsg)
Q_LOGGING_CATEGORY(lcImportStamps, "vtl.engines.import.stamps", QtWarningMsg)

namespace Vtl15 {

void importTrace(const Vtl15ImimImportContex* context, int line, const char* signature)
{
    if (context) {
        context->traceLine(line, QLatin1String(signature));
        return;
    }
    qCDebug(lcImport).noquote() << QStringLiteral("l:%1 %2").arg(line).arg(
        QLatin1String(signature));
}

} // namespace Vtl15
