/*
 * Rebuilds the general settings section of a recording. The analyzer name found in the archive
 * picks the module, whose settings adapter decodes the settings image into the section. The norm
 * name, firmware marks and catalogue analyzer are set after that. An unknown module or an empty
 * image ends the constructor before any of this, leaving the section as constructed.
 */
#include "Vtl15CestGeneralPresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "Norm.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestGeneralPresentationProvider::Vtl15CestGeneralPresentationProvider(
    const Vtl15IeaArchiver& archive)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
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
    // The adapter's status is not examined: the section keeps what it could fill.
    if (const Vtl15IaaSettings* settings = module->settings())
        settings->readGeneral(m_general, image, identity.version());
    // The flag comes from the image, so this has to follow readGeneral(). Without a stored norm
    // the name is set to an empty string.
    if (m_general.isEn50160()) {
        // Only the norm's name is kept; the norm itself is read again where it is evaluated.
        Norm norm;
        QString name;
        const Vtl15CestEN50160PresentationProvider stored(archive, name, norm);
        m_general.setNormName(name);
    }
    // The marks come from the archive and the catalogue, not the image, so they are set even
    // without a settings adapter.
    m_general.setFirmwareSupported(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue));
    m_general.setFirmwareCurrent(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue));
    m_general.setAnalyzer(catalogue.analyzerByName(identity.analyzerName()));
}

} // namespace Vtl15
