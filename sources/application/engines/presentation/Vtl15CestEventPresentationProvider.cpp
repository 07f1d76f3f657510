/*
 * Decodes the event settings from an archive's settings image. The recording analyzer's name picks
 * the module, the module supplies the settings adapter, and the adapter reads the image for the
 * recorded version. A missing module, image or adapter logs a warning and ends the constructor, so
 * event() then returns the section as it was built from general.
 */
#include "Vtl15CestEventPresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestEventPresentationProvider::Vtl15CestEventPresentationProvider(
    const Vtl15IeaArchiver& archive, const Vtl15CpsGeneral& general)
    : m_event(&general)
{
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(identity.analyzerName());
    if (!module) {
        qWarning() << "Cant find analyzer mainModule" << identity.analyzerName();
        return;
    }
    const QByteArray image = archive.readEntry(configEntryName());
    if (image.isEmpty()) {
        qWarning() << "cant acquire config file";
        return;
    }
    const Vtl15IaaSettings* settings = module->settings();
    if (!settings) {
        qWarning() << "no settings adapter" << identity.analyzerName();
        return;
    }
    // The adapter writes straight into m_event, and its status is logged but not kept for callers
    // of event().
    const Status status = settings->readEvent(m_event, image, identity.version());
    if (status != Status_Ok)
        qWarning() << "adapt event failed" << status;
}

} // namespace Vtl15
