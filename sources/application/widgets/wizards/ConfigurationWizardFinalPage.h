#pragma once

#include "ConfigurationWizardPage.h"
#include "ui_ConfigurationWizardFinalPage.h"

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {

class DescriptiveButton;
class RemoteSettingsSynchronizer;

namespace wizards {

// The wizard's last page: send the configuration to the connected analyzer (and make point 1
// its active point), save it to a settings file, or go on in the advanced recording settings.
// Each way ends the wizard through its accept. GUI thread.
class ConfigurationWizardFinalPage : public ConfigurationWizardPage
{
    Q_OBJECT

public:
    ConfigurationWizardFinalPage(QWidget* parent, Vtl15::Vtl15Cps& document);
    ~ConfigurationWizardFinalPage() override = default;

    // The page has no choice of its own to report.
    QString summary() const override { return QString(); }

    DescriptiveButton* sendButton() const { return m_ui.sendButton; }
    DescriptiveButton* saveButton() const { return m_ui.saveButton; }
    DescriptiveButton* advancedButton() const { return m_ui.advancedButton; }
    // Null without the application's services.
    RemoteSettingsSynchronizer* synchronizer() const { return m_synchronizer; }

    // The sends: false (the wizard stays) when nothing could be sent.
    bool send();
    // False (the wizard stays) when no path was chosen or the file could not be written.
    bool save();
    void openAdvanced();

private:
    void finish();

    Ui_ConfigurationWizardFinalPage m_ui{};
    Vtl15::Vtl15Cps& m_document;
    RemoteSettingsSynchronizer* m_synchronizer = nullptr;
};

} // namespace wizards
} // namespace Vtl
