#pragma once

#include "ConfigurationActions.h"

namespace Vtl15 {

// The program's answers to the recording-settings choice: the advanced screen opens (with a new
// document for the configured model when it was not open), a settings file is chosen and opened
// through the MIME dispatcher and the document tracker. The settings wizard is not part of this
// build: the choice offers it disabled, and running it anyway logs "recording settings wizard
// not available" and changes nothing.
// Registered at start-up. GUI thread.
class RecordingSettingsActions final : public Vtl::ConfigurationActions
{
public:
    static RecordingSettingsActions* instance();
    // Registers these actions, the synchronizer's services and the file choice of the
    // recording-settings screen.
    static void installForApplication();

    bool hasSettingsWizard() const override { return false; }
    void runSettingsWizard(QWidget* parent) override;
    void openAdvancedSettings() override;
    void openSettingsFile(QWidget* parent) override;
};

} // namespace Vtl15
