#pragma once

#include <QtCore/QString>

namespace Vtl {

class RemoteSettingsServices;

namespace wizards {

// What the configuration wizard asks of the application above it: the recording-settings screen
// (returned to its first page when the wizard opens, shown when it ends), the main window
// activated when it is cancelled, the save dialog of settings files and the services the final
// page's synchronizer sends through. The application registers its implementation at start-up;
// without one the wizard still edits, backs up and saves, but shows no screen and sends nothing.
// GUI thread.
class ConfigurationWizardServices
{
public:
    virtual ~ConfigurationWizardServices() = default;

    // Sets the recording-settings screen back to its first page when it is open.
    virtual void resetRecordingSettingsScreen() = 0;
    // Shows (creating when needed) and activates the recording-settings screen.
    virtual void showRecordingSettingsScreen() = 0;
    virtual void activateMainWindow() = 0;
    // The path chosen in the save dialog of settings files; a null string when cancelled.
    virtual QString chooseSettingsFileToSave() = 0;
    // Not owned; null: the final page cannot send.
    virtual RemoteSettingsServices* remoteSettingsServices() = 0;

    // The application's services; null until they are registered.
    static ConfigurationWizardServices* installed();
    static void setInstalled(ConfigurationWizardServices* services);
};

} // namespace wizards
} // namespace Vtl
