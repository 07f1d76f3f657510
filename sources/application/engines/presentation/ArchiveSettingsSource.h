#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmgModelCatalogue;
class Vtl15IaaSettings;
class Vtl15IeaArchiver;

// What the presentation providers read a recording's settings from: the settings adapter of the
// archive's analyzer model, the archive's settings image ("config") and the firmware it was
// recorded with.
struct ArchiveSettingsSource
{
    QString analyzerName;
    QString version;
    QByteArray image;
    // Null for a model without a settings adapter.
    const Vtl15IaaSettings* settings = nullptr;
};

// Fills source from archive. False, with a warning, when the archive's model is not installed or
// the archive holds no settings image; a model without a settings adapter is not a failure here
// (source.settings stays null, each provider decides).
bool readArchiveSettingsSource(const Vtl15IeaArchiver& archive,
                               const Vtl15CmgModelCatalogue& catalogue,
                               ArchiveSettingsSource& source);

} // namespace Vtl15
