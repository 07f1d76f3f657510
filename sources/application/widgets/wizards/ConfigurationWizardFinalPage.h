#pragma once

#include "ConfigurationWizardPage.h"

class QGridLayout;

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

    DescriptiveButton* sendButton() const { return m_send; }
    DescriptiveButton* saveButton() const { return m_save; }
    DescriptiveButton* advancedButton() const { return m_advanced; }
    // Null without the application's services.
    RemoteSettingsSynchronizer* synchronizer() const { return m_synchronizer; }

    // The sends: false (the wizard stays) when nothing could be sent.
    bool send();
    // False (the wizard stays) when no path was chosen or the file could not be written.
    bool save();
    void openAdvanced();

private:
    DescriptiveButton* addButton(const QString& title, const QString& description,
                                 const char* icon);
    void finish();

    Vtl15::Vtl15Cps& m_document;
    QGridLayout* m_grid = nullptr;
    RemoteSettingsSynchronizer* m_synchronizer = nullptr;
    DescriptiveButton* m_send = nullptr;
    DescriptiveButton* m_save = nullptr;
    DescriptiveButton* m_advanced = nullptr;
};

} // namespace wizards
} // namespace Vtl
