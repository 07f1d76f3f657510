#pragma once

#include "ConfigurationActions.h"

namespace Vtl15 {

// The program's answers to the recording-settings choice: the configuration wizard runs over the
// locally edited settings (once an open recording-settings screen let itself be closed), the
// advanced screen opens (with a new document for the configured model when it was not open), a
// settings file is chosen and opened through the MIME dispatcher and the document tracker.
// Registered at start-up. GUI thread.
class RecordingSettingsActions final : public Vtl::ConfigurationActions
{
public:
    static RecordingSettingsActions* instance();
    // Registers these actions, the wizard's services, the synchronizer's services and the file
    // choice of the recording-settings screen.
    static void installForApplication();

    bool hasSettingsWizard() const override { return true; }
    // Modal; returns when the wizard is closed. Nothing runs when the open recording-settings
    // screen's question to save is cancelled.
    void runSettingsWizard(QWidget* parent) override;
    void openAdvancedSettings() override;
    void openSettingsFile(QWidget* parent) override;
};

} // namespace Vtl15
