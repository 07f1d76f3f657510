#pragma once

#include "ConfigurationWizardImagePage.h"
#include "ui_ConfigurationWizardSettingPage.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {

class SettingsWidgetController;

namespace wizards {

// A wizard page that edits one or two settings of the document's current measurement point
// through settings-widget controllers: every entry and every page change of the wizard refills
// and reloads them from the document, a user change stores at once, and leaving the page forward
// stores them all again. The page owns its controllers; the document is the wizard's. GUI thread.
class ConfigurationWizardSettingPage : public ConfigurationWizardImagePage
{
    Q_OBJECT

public:
    using Controllers = QList<std::shared_ptr<SettingsWidgetController>>;
    // Runs after a user change was stored, with the changed controller's widget's signals
    // blocked, so that a controller it reloads cannot report the reload as a change.
    using ChangeHandler = std::function<void(ConfigurationWizardSettingPage& page,
                                             SettingsWidgetController& changed)>;

    // Places the controllers' widgets in their order; a null description or image path leaves
    // that part empty.
    static std::shared_ptr<ConfigurationWizardSettingPage>
    create(QWidget* wizard, Vtl15::Vtl15Cps& document, const Controllers& controllers,
           const QString& title, const QString& subtitle, const ChangeHandler& handler,
           const QString& description, const QString& imagePath, int orientation);

    ConfigurationWizardSettingPage(QWidget* wizard, Vtl15::Vtl15Cps& document,
                                   const Controllers& controllers, const QString& title,
                                   const QString& subtitle, int orientation);
    ~ConfigurationWizardSettingPage() override;

    void initializePage() override;
    // Stores every controller; never refuses.
    bool validatePage() override;
    // The first controller's summary that is not null.
    QString summary() const override;
    void refresh() override;

    const Controllers& controllers() const { return m_controllers; }
    Vtl15::Vtl15Cps& document() const { return m_document; }

private:
    void reload();
    void controllerChanged(SettingsWidgetController& controller);

    Ui_ConfigurationWizardSettingPage m_ui{};
    Vtl15::Vtl15Cps& m_document;
    Controllers m_controllers;
    ChangeHandler m_changeHandler;
};

} // namespace wizards
} // namespace Vtl
