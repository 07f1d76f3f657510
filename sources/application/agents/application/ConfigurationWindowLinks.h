#pragma once

#include "ConfigurationFileChoice.h"
#include "EditedConfigurationSource.h"

namespace Vtl15 {

// The application's side of what the configuration window and the core's working-copy accessors
// ask of the layers above them: the working copies of the open configuration screen's window
// (never creating the screen) and the configuration files chosen through the file-dialog
// factory. Registered at start-up; GUI thread.
class ConfigurationWindowLinks : public EditedConfigurationSource, public ConfigurationFileChoice
{
public:
    Vtl15Cpc* editedConfiguration() override;
    Vtl15CpaConfiguration* editedPresentationConfiguration() override;
    Vtl15Cpd* editedMedia() override;
    Vtl15Cpl* editedLiveMode() override;
    Vtl15CpiConfig* editedImportConfig() override;
    QString chooseFile(int fileDialogType) override;

    // Registers one object of the process for both questions.
    static void install();
};

} // namespace Vtl15
