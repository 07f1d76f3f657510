#pragma once

#include "ConfigurationWizardServices.h"

namespace Vtl15 {

// What the configuration wizard asks of the program: the recording-settings screen of the
// user-interface controller, the main window, the save dialog of the file-dialog factory and the
// synchronizer services of the recording-settings screen. One object for the program, installed
// at start-up with the recording-settings actions. GUI thread.
class RecordingWizardServices final : public Vtl::wizards::ConfigurationWizardServices
{
public:
    static RecordingWizardServices* instance();

    void resetRecordingSettingsScreen() override;
    void showRecordingSettingsScreen() override;
    void activateMainWindow() override;
    QString chooseSettingsFileToSave() override;
    Vtl::RemoteSettingsServices* remoteSettingsServices() override;
};

} // namespace Vtl15
