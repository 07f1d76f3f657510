#include "Vtl15CestEventPresentationProvider.h"

#include "ArchiveSettingsSource.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IaaSettings.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestEventPresentationProvider::Vtl15CestEventPresentationProvider(
    const Vtl15IeaArchiver& archive, const Vtl15CpsGeneral& general)
    : m_event(&general)
{
    ArchiveSettingsSource source;
    if (!readArchiveSettingsSource(archive, Vtl15CmgModelCatalogue::instance(), source))
        return;
    // A model without a settings adapter keeps the defaults.
    if (!source.settings) {
        qWarning() << "no settings adapter" << source.analyzerName;
        return;
    }
    const Status status = source.settings->readEvent(m_event, source.image, source.version);
    if (status != Status_Ok)
        qWarning() << "adapt event failed" << status;
}

} // namespace Vtl15
