/*
 * Connects the commands for the recording settings to the wizard, the settings screen and the file
 * dispatcher. The installation hands the shared objects to the views and has to run before they
 * ask for these services. The wizard and the settings screen are kept apart: an open screen is
 * asked to save and is closed before the wizard starts.
 */
#include "RecordingSettingsActions.h"

#include "ConfigurationWizard.h"
#include "ModuleLists.h"
#include "RecordingSettingsServices.h"
#include "RecordingWizardServices.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CwsRecordingSettings.h"

namespace Vtl15 {

RecordingSettingsActions* RecordingSettingsActions::instance()
{
    static RecordingSettingsActions actions;
    return &actions;
}

void RecordingSettingsActions::installForApplication()
{
    Vtl::ConfigurationActions::setInstalled(instance());
    Vtl::wizards::ConfigurationWizardServices::setInstalled(RecordingWizardServices::instance());
    Vtl15CwsRecordingSettings::setServices(RecordingSettingsServices::instance());
    // The lambda captures nothing and fetches the dialog factory at each call, so the factory is
    // not needed until a file is chosen.
    Vtl15CwsRecordingSettings::setFileChooser(
        [](int type) { return Vtl15CagFileDialogFactory::instance()->getFileName(type); });
}

void RecordingSettingsActions::runSettingsWizard(QWidget* parent)
{
    Vtl15CagUserInterface* interface = Vtl15CagUserInterface::instance();
    if (interface->isScreenOpen(ScreenType_RecordingSettings)) {
        // A refusal here leaves the screen open with its edits and the wizard does not start.
        if (!interface->recordingSettingsScreen()->askSave())
            return;
        interface->closeRecordingSettingsScreen();
    }
    Vtl::wizards::ConfigurationWizard wizard(Vtl15CagPresenterSettings::instance()->settings(
                                                 Vtl15CagPresenterSettings::SettingsSource_Local),
                                             parent);
    wizard.exec();
}

void RecordingSettingsActions::openAdvancedSettings()
{
    Vtl15CagUserInterface* interface = Vtl15CagUserInterface::instance();
    // Read before the screen is shown, since afterwards an open screen no longer tells whether it
    // was there already.
    const bool wasOpen = interface->isScreenOpen(ScreenType_RecordingSettings);
    interface->showScreen(ScreenType_RecordingSettings);
    // A screen that was already open keeps its contents, because new settings would replace the
    // user's edits. The second test covers a screen that did not open, so there is none to fill.
    if (wasOpen || !interface->isScreenOpen(ScreenType_RecordingSettings))
        return;
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    // Without a configuration the type is empty, and the choice of the module is left to the
    // default lookup.
    const QString type = configuration ? configuration->analyzer().type() : QString();
    interface->recordingSettingsScreen()->newSettings(
        defaultModule(*Vtl15CagModuleFactory::instance(), type));
}

void RecordingSettingsActions::openSettingsFile(QWidget* parent)
{
    Q_UNUSED(parent)
    const QString path =
        Vtl15CagFileDialogFactory::instance()->getFileName(FileDialogType_OpenSettings);
    // No file was chosen, so nothing is dispatched.
    if (path.isEmpty())
        return;
    Vtl15CagMimeDispatcher::instance()->dispatchFile(path);
}

} // namespace Vtl15
