/*
 * Looks up the analyzer module by the name recorded in the archive, then loads the settings image,
 * and stops with a warning at the first of the two that is missing.
 */
#include "ArchiveSettingsSource.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool readArchiveSettingsSource(const Vtl15IeaArchiver& archive,
                               const Vtl15CmgModelCatalogue& catalogue,
                               ArchiveSettingsSource& source)
{
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    source.analyzerName = identity.analyzerName();
    source.version = identity.version();
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(source.analyzerName);
    if (!module) {
        qWarning() << "Cant find analyzer mainModule" << source.analyzerName;
        return false;
    }
    source.image = archive.readEntry(configEntryName());
    if (source.image.isEmpty()) {
        qWarning() << "cant acquire config file";
        return false;
    }
    // Assigned last, so after a false return settings keeps the caller's value while analyzerName
    // and version are already overwritten.
    source.settings = module->settings();
    return true;
}

} // namespace Vtl15
