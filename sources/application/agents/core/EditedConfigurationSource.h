#pragma once

namespace Vtl15 {

class Vtl15Cpc;
class Vtl15CpaConfiguration;
class Vtl15Cpd;
class Vtl15Cpl;
class Vtl15CpiConfig;
class Vtl15CpcCurves;
class Vtl15CpcTariffs;

// What the core's working-copy accessors ask of the configuration window above them: the
// working copies of the program configuration and of the presentation settings that the window
// of the open configuration screen holds, each null when that screen or its window does not
// exist. The application registers its implementation at start-up. GUI thread.
class EditedConfigurationSource
{
public:
    virtual ~EditedConfigurationSource() = default;

    virtual Vtl15Cpc* editedConfiguration() = 0;
    virtual Vtl15CpaConfiguration* editedPresentationConfiguration() = 0;
    // The media page's working copy of the communication media; null by default, for sources
    // that know no media page.
    virtual Vtl15Cpd* editedMedia() { return nullptr; }
    // The live-mode page's working copy of the live-view settings; null by default, for sources
    // that know no live-mode page.
    virtual Vtl15Cpl* editedLiveMode() { return nullptr; }
    // The data analysis page's working copy of the import options; null by default, for sources
    // that know no data analysis page.
    virtual Vtl15CpiConfig* editedImportConfig() { return nullptr; }
    // The data analysis page's working copy of the energy tariffs; null by default, for sources
    // that know no data analysis page.
    virtual Vtl15CpcTariffs* editedTariffs() { return nullptr; }
    // The data analysis page's working copy of the voltage-tolerance curves; null by default,
    // for sources that know no data analysis page.
    virtual Vtl15CpcCurves* editedCurves() { return nullptr; }

    // The application's source; null until one is registered.
    static EditedConfigurationSource* installed();
    static void setInstalled(EditedConfigurationSource* source);
};

} // namespace Vtl15
