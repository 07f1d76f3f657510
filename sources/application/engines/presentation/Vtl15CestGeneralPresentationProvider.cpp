#include "Vtl15CestGeneralPresentationProvider.h"

#include "ArchiveSettingsSource.h"
#include "Norm.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestGeneralPresentationProvider::Vtl15CestGeneralPresentationProvider(
    const Vtl15IeaArchiver& archive)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    ArchiveSettingsSource source;
    if (!readArchiveSettingsSource(archive, catalogue, source))
        return;
    // The adapter's status is not examined: the section keeps what it could fill.
    if (source.settings)
        source.settings->readGeneral(m_general, source.image, source.version);
    if (m_general.isEn50160()) {
        // Only the norm's name is kept; the norm itself is read again where it is evaluated.
        Norm norm;
        QString name;
        const Vtl15CestEN50160PresentationProvider stored(archive, name, norm);
        m_general.setNormName(name);
    }
    m_general.setFirmwareSupported(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue));
    m_general.setFirmwareCurrent(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue));
    m_general.setAnalyzer(catalogue.analyzerByName(source.analyzerName));
}

} // namespace Vtl15
