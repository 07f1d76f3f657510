#include "Vtl15IeimImportStrategyFactory.h"

#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15IeimImportStrategy.h"

#include <QtCore/QDir>

#include <atomic>

namespace Vtl15 {

namespace {

// Several importer threads may probe at once: each probe gets a scratch name of its own.
QString probeArchivePath()
{
    static std::atomic<quint32> counter{0};
    // A fresh user profile has no configuration folder yet.
    QDir().mkpath(Vtl15CefTemporaryFilename::folderPath());
    return Vtl15CefTemporaryFilename::tempPath() + QStringLiteral("-probe%1").arg(++counter);
}

} // namespace

Status Vtl15IeimImportStrategyFactory::import(const QString& sourcePath) const
{
    const QString scratch = probeArchivePath();
    Status status = Status_NotSupported;
    {
        std::unique_ptr<Vtl15IeimImportStrategy> strategy =
            createStrategy(sourcePath, scratch, Vtl15CmtDateTimeRange(), -1);
        if (strategy)
            status = strategy->importAnalyzer();
    }
    Vtl15CefTemporaryFilename::removeFile(scratch);
    if (status == Status_Analysis_FirmwareVerNotSupported)
        return Status_Ok;
    return status;
}

} // namespace Vtl15
