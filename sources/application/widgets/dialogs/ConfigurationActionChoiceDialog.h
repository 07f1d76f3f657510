#pragma once

#include "ActionChoiceDialog.h"

namespace Vtl {

// The question how the user wants to configure a recording: the recording settings wizard, the
// advanced recording-settings screen or a saved settings file, with the check box "Use only
// advanced recording settings" that turns the question off. The check box is the negation of the
// display flag showAnalyzerSettingsModesWindow of the program configuration; every way of
// closing the dialog stores it and saves the user's configuration. The actions run through the
// installed ConfigurationActions; without them an action only closes the dialog. Lives for one
// question: created, run with exec and destroyed by the settings command. GUI thread.
class ConfigurationActionChoiceDialog : public ActionChoiceDialog
{
    Q_OBJECT

public:
    explicit ConfigurationActionChoiceDialog(QWidget* parent = nullptr);
    ~ConfigurationActionChoiceDialog() override = default;

    // Stores the check box and saves the configuration, then closes with the result; a
    // configuration file that could not be written is reported (message 50) after closing.
    void done(int result) override;
    void retranslate() override;

    // The wizard's button: disabled, with a tool tip that says why, while the application has
    // no wizard.
    DescriptiveButton* wizardButton() const { return m_wizardButton; }

private:
    // Accepts (which stores the check box), then hands the choice to the application.
    void runWizard();
    void openAdvanced();
    void openFile();

    DescriptiveButton* m_wizardButton = nullptr;
};

} // namespace Vtl
