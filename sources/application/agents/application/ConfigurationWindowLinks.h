#pragma once

#include "ConfigurationFileChoice.h"
#include "EditedConfigurationSource.h"
#include "OptionFileChoice.h"

namespace Vtl15 {

// The application's side of what the configuration window and the core's working-copy accessors
// ask of the layers above them: the working copies of the open configuration screen's window
// (never creating the screen) and the configuration and settings files chosen through the
// file-dialog factory. Registered at start-up; GUI thread.
class ConfigurationWindowLinks : public EditedConfigurationSource,
                                 public ConfigurationFileChoice,
                                 public OptionFileChoice
{
public:
    Vtl15Cpc* editedConfiguration() override;
    Vtl15CpaConfiguration* editedPresentationConfiguration() override;
    Vtl15Cpd* editedMedia() override;
    Vtl15Cpl* editedLiveMode() override;
    Vtl15CpiConfig* editedImportConfig() override;
    Vtl15CpcTariffs* editedTariffs() override;
    Vtl15CpcCurves* editedCurves() override;
    QString chooseFile(int fileDialogType) override;

    // Registers one object of the process for every one of these questions.
    static void install();
};

} // namespace Vtl15
