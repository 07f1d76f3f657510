/*
 * Rebuilds the measurement point a recording was made with. The identity in the archive picks the
 * installed module, that module's settings adapter decodes the configuration image, and an EN
 * 50160 point then gets its stored norm name. When decoding fails, the adapter's own status goes
 * to the log while the caller gets Status_OperationError.
 */
#include "RecordedPointSettings.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimEN50160Configuration.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Status readRecordedPointSettings(const Vtl15CeaArchiverTRVAR20& archive,
                                 Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(identity.analyzerName());
    // A missing module leaves this null, so the one check below covers it together with a missing
    // adapter.
    const Vtl15IaaSettings* settings = module ? module->settings() : nullptr;
    const QByteArray image = archive.readEntry(configEntryName());
    if (!settings || image.isEmpty()) {
        qWarning() << "cant acquire config file" << statusToString(Status_OperationError);
        return Status_OperationError;
    }
    // The adapter works directly on the caller's point, so its contents count only when Status_Ok
    // comes back.
    const Status read = settings->readMeasurementPoint(
        point, image, identity.version(), catalogue.analyzerByName(identity.analyzerName()));
    if (read != Status_Ok) {
        qWarning() << "point adapt failed" << statusToString(read);
        return Status_OperationError;
    }
    // The decoded point names no norm: an EN 50160 recording is evaluated against the norm
    // stored with it, whose forced settings (the events it records among them) count too.
    if (point.general().isEn50160())
        point.general().setNormName(Vtl15CeimEN50160Configuration::storedNormName(
            archive.readEntry(normConfigEntryName()), identity.analyzerName()));
    return Status_Ok;
}

} // namespace Vtl15
