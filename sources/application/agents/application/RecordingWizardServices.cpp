/*
 * Passes the configuration wizard's requests on to the user-interface controller, the main window
 * and the file dialogs. Nothing is stored here: screens and windows are looked up again on each
 * call, and the settings work itself goes to the services object that the synchronizer uses.
 */
#include "RecordingWizardServices.h"

#include "RecordingSettingsServices.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15FileDialogType.h"

namespace Vtl15 {

RecordingWizardServices* RecordingWizardServices::instance()
{
    static RecordingWizardServices services;
    return &services;
}

void RecordingWizardServices::resetRecordingSettingsScreen()
{
    Vtl15CagUserInterface* interface = Vtl15CagUserInterface::instance();
    // A screen that is not open is left alone, so the wizard may ask for the reset at any time.
    if (interface->isScreenOpen(ScreenType_RecordingSettings))
        interface->recordingSettingsScreen()->resetSelection();
}

void RecordingWizardServices::showRecordingSettingsScreen()
{
    Vtl15CagUserInterface::instance()->showScreen(ScreenType_RecordingSettings);
}

void RecordingWizardServices::activateMainWindow()
{
    if (Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow())
        window->activateWindow();
}

QString RecordingWizardServices::chooseSettingsFileToSave()
{
    return Vtl15CagFileDialogFactory::instance()->getFileName(FileDialogType_SaveSettings);
}

Vtl::RemoteSettingsServices* RecordingWizardServices::remoteSettingsServices()
{
    // The wizard gets the shared object, not one of its own, and must not delete it.
    return RecordingSettingsServices::instance();
}

} // namespace Vtl15
